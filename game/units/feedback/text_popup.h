#pragma once

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class TextMesh;
}

namespace game {

class PopupDamage;

/// The rise-and-fade of a damage number's text: plays each time the text is enabled and hands
/// the popup back to the pool on its last frame.
class TextPopup : public engine::Component {
public:
    /// The popup this text belongs to; the one above it when not set.
    engine::Ref<PopupDamage> parent;
    /// Seconds of game time the rise takes.
    float duration = 0.8f;
    /// World units the text rises.
    float rise = 0.8f;

    /// The animation's last frame: returns the popup to the pool.
    void AnimationEnd();

    void OnEnable() override;
    /// Back to full opacity: a popup taken back mid-rise starts clean next time.
    void OnDisable() override;
    const char* TypeName() const override { return "TextPopup"; }
    static void Describe(engine::TypeDescriptor<TextPopup>& d);

private:
    engine::Routine Play();
};

}  // namespace game
