/*
 * Keeps the icons of a power-up bar: Collect gathers and hides them once, Add shows one and starts
 * its countdown, and the icon itself calls Remove when its fill is complete.
 */
#include "game/units/power_ups/power_up_ui_holder.h"

#include <algorithm>

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "game/units/power_ups/power_up_ui_item.h"

namespace game {

void PowerUpUIHolder::Start() { Collect(); }

void PowerUpUIHolder::Collect() {
    if (collected) return;
    // Set before the search, so a search that finds no icons is not repeated.
    collected = true;
    engine::GameObject* root = content ? content.Get() : gameObject();
    if (!root) return;
    for (const auto& child : root->Children()) {
        auto* item = child->GetComponent<PowerUpUIItem>();
        if (!item) continue;
        item->SetParent(this);
        allPowers.emplace_back(item);
        child->SetActive(false);
    }
}

// Nothing happens when no icon has this type; if two share it, only the first in child order is
// shown.
void PowerUpUIHolder::Add(PowerType power, float duration) {
    Collect();
    for (const auto& ref : allPowers) {
        PowerUpUIItem* item = ref.Get();
        if (!item || item->type != power) continue;
        item->gameObject()->SetActive(true);
        item->StartCountdown(duration);
        activePowers.emplace_back(item);
        return;
    }
}

// Also drops entries whose icon no longer exists; a null argument leaves the list untouched.
void PowerUpUIHolder::Remove(PowerUpUIItem* p) {
    if (!p) return;
    p->gameObject()->SetActive(false);
    // A repeated pick-up lists the icon again; the one end of its fill takes every entry out.
    std::erase_if(activePowers, [p](const engine::Ref<PowerUpUIItem>& r) { return !r || r.Get() == p; });
}

void PowerUpUIHolder::Describe(engine::TypeDescriptor<PowerUpUIHolder>& d) {
    d.Field("content", &PowerUpUIHolder::content);
}

REGISTER_COMPONENT(PowerUpUIHolder);

}  // namespace game
