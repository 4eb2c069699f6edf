/*
 * Animates a text object with a coroutine. Enabling the object starts Play, which lifts and fades
 * the text frame by frame and then calls AnimationEnd to send the popup back. Only the text's
 * local position changes, so the popup stays where it was placed.
 */
#include "game/units/feedback/text_popup.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/reflect/component_registry.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/game_object.h"
#include "game/units/popup_damage.h"

namespace game {

void TextPopup::Describe(engine::TypeDescriptor<TextPopup>& d) {
    d.Field("parent", &TextPopup::parent);
    d.Field("duration", &TextPopup::duration);
    d.Field("rise", &TextPopup::rise);
}
REGISTER_COMPONENT(TextPopup);

void TextPopup::OnEnable() {
    if (!parent) parent = gameObject()->GetComponentInParent<PopupDamage>();
    StartCoroutine(Play());
}

void TextPopup::OnDisable() {
    if (auto* label = gameObject()->GetComponent<engine::TextMesh>()) label->color.a = 1.0f;
}

engine::Routine TextPopup::Play() {
    engine::TextMesh* label = gameObject()->GetComponent<engine::TextMesh>();
    // A finished run leaves the text at its full rise, so each run starts from the popup's origin
    // again.
    gameObject()->transform.localPosition = {};
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_await engine::WaitForNextFrame{};
        elapsed += engine::Time::deltaTime;
        // With duration and rise both 0.8, t is 0.5 after 0.4 seconds, giving a height of 0.4 and
        // an alpha of 0.75.
        float t = duration > 0.0f ? std::min(elapsed / duration, 1.0f) : 1.0f;
        gameObject()->transform.localPosition = {0.0f, rise * t};
        // The popup refreshes its colours when it is set up for a hit, so only alpha is touched.
        if (label) label->color.a = 1.0f - t * t;
    }
    if (label) label->color.a = 1.0f;
    AnimationEnd();
}

void TextPopup::AnimationEnd() {
    if (PopupDamage* p = parent.Get()) p->ReturnToPool();
}

}  // namespace game
