#include "game/ui_fx/navigation_scope.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/button.h"

namespace game {

void NavigationScope::Describe(engine::TypeDescriptor<NavigationScope>& d) {
    d.Field("firstFocus", &NavigationScope::firstFocus);
    d.Field("secondFocus", &NavigationScope::secondFocus);
    d.Field("backButton", &NavigationScope::backButton);
    d.Field("padBackButton", &NavigationScope::padBackButton);
    d.Field("order", &NavigationScope::order);
}
REGISTER_COMPONENT(NavigationScope);

std::vector<NavigationScope*> NavigationScope::all;

void NavigationScope::Awake() { all.push_back(this); }

void NavigationScope::OnDestroy() { std::erase(all, this); }

engine::Button* NavigationScope::FirstControl() const {
    for (engine::Button* b : {firstFocus.Get(), secondFocus.Get()})
        if (b && b->IsActiveAndEnabled() && b->IsInteractable()) return b;
    return nullptr;
}

}  // namespace game
