/*
 * Builds one horizontal row of unit cards for a minigame. Awake finds the Content child and the
 * minigame, and Reload then empties the row and instantiates the cards in the order SortByBought
 * returns. Start and OnDestroy enter the row in CardsScrollsGroup and take it out, so that the
 * group can rebuild its rows together.
 */
#include "game/menus/screens/cards_scroll_loader.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/template.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/abstract_minigame.h"
#include "game/menus/card.h"
#include "game/menus/screens/cards_scrolls_group.h"
#include "game/persistence/units_manager.h"

namespace game {

void CardsScrollLoader::Describe(engine::TypeDescriptor<CardsScrollLoader>& d) {
    d.Field("CardsForGame", &CardsScrollLoader::CardsForGame);
    d.Field("CardTemplate", &CardsScrollLoader::CardTemplate);
    d.Field("cardStep", &CardsScrollLoader::cardStep);
}
REGISTER_COMPONENT(CardsScrollLoader);

void CardsScrollLoader::Awake() {
    Content = gameObject()->Find("Content");
    // Both lookups come before Reload: without a minigame it builds nothing, and without Content
    // there is no parent for the cards.
    minigame = AbstractMinigame::GetGameByType(CardsForGame);
    Reload();
}

void CardsScrollLoader::Start() {
    // The group sets Instance in its own Awake. If it is still null here, the row stays
    // unregistered and the group's Reload passes it by.
    if (CardsScrollsGroup* group = CardsScrollsGroup::Instance) group->Add(this);
}

void CardsScrollLoader::OnDestroy() {
    if (CardsScrollsGroup* group = CardsScrollsGroup::Instance) group->Remove(this);
}

void CardsScrollLoader::Reload() {
    // Clearing first keeps a second Reload from adding a duplicate set, and leaves the row empty
    // when there is no minigame.
    Clear();
    if (minigame) BuildCards(minigame->GetAllUnitsData());
}

void CardsScrollLoader::Clear() {
    cards.clear();
    engine::GameObject* content = Content.Get();
    engine::Engine* world = engine::Engine::Current();
    if (!content || !world) return;
    for (const auto& child : content->Children()) world->Destroy(child.get());
}

void CardsScrollLoader::BuildCards(const std::vector<std::shared_ptr<Unit>>& unitsData) {
    engine::GameObject* content = Content.Get();
    if (!content || !CardTemplate) return;
    // x is the next card's left edge and right the far edge of the last card placed. With a step
    // of 300 and cards 280 wide, three cards start at 0, 300 and 600 and right ends at 880,
    // without a trailing gap.
    float x = 0.0f, right = 0.0f;
    for (const std::shared_ptr<Unit>& unit : UnitsManager::SortByBought(unitsData)) {
        engine::GameObject* made = engine::Instantiate(CardTemplate, content);
        if (!made) continue;
        made->name = "Card" + std::to_string(cards.size() + 1);
        if (auto* r = made->GetComponent<engine::RectTransform>()) {
            // Cards hang from the row's left edge, one step apart.
            r->anchorMin = r->anchorMax = {0.0f, 0.5f};
            r->pivot = {0.0f, 0.5f};
            r->anchoredPosition = {x, 0.0f};
            right = x + r->sizeDelta.x;
        }
        // An object without a Card still takes up a step, while a failed Instantiate leaves no
        // gap.
        x += cardStep;
        Card* card = made->GetComponent<Card>();
        if (!card) continue;
        card->unitData = unit;
        card->Init();
        cards.emplace_back(card);
    }
    // The content is as wide as its cards, so the scroll knows where the row ends.
    if (auto* r = content->GetComponent<engine::RectTransform>()) r->sizeDelta.x = right;
}

std::vector<Card*> CardsScrollLoader::Cards() const {
    std::vector<Card*> out;
    for (const auto& c : cards)
        if (Card* card = c.Get()) out.push_back(card);
    return out;
}

}  // namespace game
