#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace game {

/// A panel that keys and controllers work in while it is shown (a battle's pause menu, respawn
/// panel or result screen): the focus stays inside it, starts on its first control and Escape or B
/// presses its back button. Of several shown, the one with the highest order is in front.
class NavigationScope : public engine::Component {
public:
    /// Focused as soon as the panel shows; the first active one of the two.
    engine::Ref<engine::Button> firstFocus;
    engine::Ref<engine::Button> secondFocus;
    /// Pressed by Escape or B; none leaves those keys to others (the pause manager's own toggle).
    engine::Ref<engine::Button> backButton;
    /// B alone presses this one (a controller has no Escape); none uses backButton.
    engine::Ref<engine::Button> padBackButton;
    /// Of several panels shown, the highest order takes the keys.
    int order = 0;

    /// The control to focus first: firstFocus when shown, else secondFocus, else none.
    engine::Button* FirstControl() const;
    /// Every live scope, shown or not (a handful per scene), so the navigator need not search.
    static const std::vector<NavigationScope*>& All() { return all; }

    void Awake() override;
    void OnDestroy() override;

    const char* TypeName() const override { return "NavigationScope"; }
    static void Describe(engine::TypeDescriptor<NavigationScope>& d);

private:
    static std::vector<NavigationScope*> all;
};

}  // namespace game
