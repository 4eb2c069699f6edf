#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/units/popup_damage.h"

namespace engine {
class TextMesh;
}

namespace game {

/// The floating damage number as drawn: a world text label refreshed whenever the pool hands the
/// popup out and whenever a body sets it up. The text child's TextPopup plays the rise and
/// returns the popup; no lifetime timer runs.
class PopupDamageText : public PopupDamage {
public:
    /// The label; the first text label below the popup when not set.
    engine::Ref<engine::TextMesh> textMesh;
    /// Face colour of critical hits.
    engine::Color critColor{1.0f, 0.85f, 0.1f, 1.0f};

    void Setup(float damage, bool isCritical) override;
    void OnSpawn() override;
    /// Text and colours from damage and isCritical.
    void Refresh();

    void Awake() override;
    const char* TypeName() const override { return "PopupDamageText"; }
    static void Describe(engine::TypeDescriptor<PopupDamageText>& d);

private:
    engine::TextMesh* Label();
    // The template's own colours, restored for normal hits after a critical one.
    engine::Color normalFace = engine::Color::White();
    engine::Color normalOutline{0, 0, 0, 1};
    bool coloursTaken = false;
};

}  // namespace game
