/*
 * Holds the inventory rows behind a static Instance, so that they can be reloaded together or
 * looked up by minigame. Rows add and remove themselves, and a reference that no longer resolves
 * is skipped.
 */
#include "game/menus/screens/cards_scrolls_group.h"

#include <algorithm>

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "game/menus/screens/cards_scroll_loader.h"

namespace game {

CardsScrollsGroup* CardsScrollsGroup::Instance = nullptr;

void CardsScrollsGroup::Describe(engine::TypeDescriptor<CardsScrollsGroup>&) {}
REGISTER_COMPONENT(CardsScrollsGroup);

CardsScrollsGroup::~CardsScrollsGroup() {
    if (Instance == this) Instance = nullptr;
}

void CardsScrollsGroup::Awake() {
    // The first group to wake keeps the role; a later one neither replaces it nor, when destroyed,
    // clears it.
    if (!Instance) Instance = this;
}

void CardsScrollsGroup::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void CardsScrollsGroup::Add(CardsScrollLoader* loader) { cardsScrolls.emplace_back(loader); }

void CardsScrollsGroup::Remove(CardsScrollLoader* loader) {
    std::erase_if(cardsScrolls,
                  [loader](const engine::Ref<CardsScrollLoader>& r) { return r.Get() == loader; });
}

void CardsScrollsGroup::Reload() {
    // Walks a copy, so a row that joins or leaves during a reload cannot invalidate the loop.
    for (auto& r : std::vector<engine::Ref<CardsScrollLoader>>(cardsScrolls))
        if (CardsScrollLoader* loader = r.Get()) loader->Reload();
}

CardsScrollLoader* CardsScrollsGroup::GetLoaderByType(GameType type) const {
    for (const auto& r : cardsScrolls)
        if (CardsScrollLoader* loader = r.Get(); loader && loader->CardsForGame == type) return loader;
    return nullptr;
}

}  // namespace game
