/*
 * Pages through the units or maps held by a selection manager and shows a card for the chosen one.
 * An arrow press moves arrID by one and calls the virtual Select, which wraps the index, stores
 * the entry in selected and calls Render. Render empties the card place and puts a fresh card
 * there. The lists are read from the manager on each Select, so they may change between presses.
 */
#include "game/battle/ui_selector.h"

#include "engine/core/log.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/template.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/battle/abstract_minigame.h"
#include "game/battle/game_info.h"
#include "game/battle/unit_factory.h"
#include "game/battle/unit_selection_manager.h"
#include "game/menus/map_card.h"
#include "game/menus/unit_card.h"
#include "game/units/unit.h"

namespace game {

void UISelector::Describe(engine::TypeDescriptor<UISelector>& d) {
    d.Field("arrID", &UISelector::arrID);
    d.Field("cardPlace", &UISelector::cardPlace);
    d.Field("manager", &UISelector::manager);
}

void UISelector::SetPrevious() {
    // arrID may be -1 here, and n after SetNext; Select must run Wrap before the index is used.
    --arrID;
    Select();
}

void UISelector::SetNext() {
    ++arrID;
    Select();
}

void UISelector::Clear() {
    arrID = 0;
    Select();
}

bool UISelector::Wrap(int n) {
    // With n = 3, -1 becomes 2 and 3 becomes 0. This is no modulo: an index of 7 also becomes 0.
    // With n = 0 the result is false and arrID must not be used as an index.
    if (arrID < 0) arrID = n - 1;
    if (arrID > n - 1) arrID = 0;
    return n >= 1;
}

void UISelector::ClearCardPlace() {
    engine::GameObject* place = cardPlace.Get();
    engine::Engine* world = engine::Engine::Current();
    if (!place || !world) return;
    // A child already being destroyed can still be in the list, so it is skipped rather than
    // destroyed twice.
    for (auto& child : place->Children())
        if (!child->IsDestroying()) world->Destroy(child.get());
}

void UnitSelector::Describe(engine::TypeDescriptor<UnitSelector>& d) { d.Base<UISelector>(); }
REGISTER_COMPONENT(UnitSelector);

void UnitSelector::Select() {
    UnitSelectionManager* m = manager.Get();
    int n = m ? int(m->avaliableUnits.size()) : 0;
    // A missing manager counts as an empty list. Returning here keeps the former selection and its
    // card; past this line m is not null and arrID is a valid index.
    if (!Wrap(n)) return;
    selected = m->avaliableUnits[size_t(arrID)];
    Render();
}

void UnitSelector::Render() {
    ClearCardPlace();
    UnitSelectionManager* m = manager.Get();
    engine::GameObject* place = cardPlace.Get();
    if (!m || !place || !m->cardPrefab) return;
    engine::GameObject* card = engine::Instantiate(m->cardPrefab, place);
    UnitCard* view = card ? card->GetComponentInChildren<UnitCard>(true) : nullptr;
    if (!view) return;
    std::shared_ptr<UnitFactory> factory;
    // The factory is kept in a shared pointer declared outside the if, because game goes out of
    // scope at the end of this statement. It stays null when the current kind has no minigame, and
    // the card is still filled.
    if (auto game = AbstractMinigame::GetGameByType(GameInfo::gameType)) factory = game->GetFactory();
    view->SetData(selected, std::move(factory));
    view->Init();
    view->HideUpgradeInfo();
}

void MapSelector::Describe(engine::TypeDescriptor<MapSelector>& d) { d.Base<UISelector>(); }
REGISTER_COMPONENT(MapSelector);

void MapSelector::Select() {
    UnitSelectionManager* m = manager.Get();
    if (!m) return;
    // As with units, an empty list leaves the previous map and card in place.
    if (!Wrap(int(m->avaliableMaps.size()))) return;
    selected = m->avaliableMaps[size_t(arrID)];
    Render();
}

void MapSelector::Render() {
    ClearCardPlace();
    UnitSelectionManager* m = manager.Get();
    engine::GameObject* place = cardPlace.Get();
    if (!m || !place || !m->mapPrefab) return;
    engine::GameObject* card = engine::Instantiate(m->mapPrefab, place);
    if (MapCard* view = card ? card->GetComponentInChildren<MapCard>(true) : nullptr) view->SetData(selected);
}

void SelectorArrow::Describe(engine::TypeDescriptor<SelectorArrow>& d) {
    d.Field("selector", &SelectorArrow::selector);
    d.Field("direction", &SelectorArrow::direction);
}
REGISTER_COMPONENT(SelectorArrow);

void SelectorArrow::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        engine::Ref<SelectorArrow> self(this);
        button->onClick.AddListener([self] {
            SelectorArrow* a = self.Get();
            UISelector* s = a ? a->selector.Get() : nullptr;
            if (!s) return;
            // Only the sign counts: -5 still pages back by one entry, and 0 pages forward.
            if (a->direction < 0)
                s->SetPrevious();
            else
                s->SetNext();
        });
    }
}

}  // namespace game
