/*
 * Writes a damage number and its colours into a text label. Setup and OnSpawn both end in Refresh,
 * which reads damage and isCritical and reaches the label through Label. Label also remembers the
 * original colours for Refresh to put back.
 */
#include "game/units/feedback/popup_damage_text.h"

#include "engine/core/log.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/game_object.h"

namespace game {

void PopupDamageText::Describe(engine::TypeDescriptor<PopupDamageText>& d) {
    d.Base<PopupDamage>();
    d.Field("textMesh", &PopupDamageText::textMesh);
    d.Field("critColor", &PopupDamageText::critColor);
}
REGISTER_COMPONENT(PopupDamageText);

engine::TextMesh* PopupDamageText::Label() {
    if (!textMesh) textMesh = gameObject()->GetComponentInChildren<engine::TextMesh>(true);
    engine::TextMesh* label = textMesh.Get();
    // Taken once only: after a critical hit the label holds critColor, and reading it again would
    // make that the normal colour.
    if (label && !coloursTaken) {
        normalFace = label->color;
        normalOutline = label->outlineColor;
        coloursTaken = true;
    }
    return label;
}

void PopupDamageText::Awake() { Label(); }

void PopupDamageText::Setup(float damage_, bool isCritical_) {
    PopupDamage::Setup(damage_, isCritical_);
    Refresh();
}

void PopupDamageText::OnSpawn() { Refresh(); }

void PopupDamageText::Refresh() {
    engine::TextMesh* label = Label();
    if (!label) return;
    // A damage equal to InstantDeath leaves the label empty instead of printing that value as a
    // number.
    label->text = damage == float(InstantDeath) ? std::string() : engine::Debug::Format(damage);
    if (isCritical) {
        label->color = critColor;
        label->outlineColor = engine::Color::White();
    } else {
        label->color = normalFace;
        label->outlineColor = normalOutline;
    }
}

}  // namespace game
