#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "game/battle/game_type.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace game {

class AbstractMinigame;
class Card;
class Unit;

/// One minigame's row of the inventory: a card for every unit definition of the minigame, owned
/// first, laid out left to right under the child "Content".
class CardsScrollLoader : public engine::Component {
public:
    /// Which minigame's cards (authored).
    GameType CardsForGame = GameType::Tanks;
    std::shared_ptr<AbstractMinigame> minigame;
    std::shared_ptr<engine::Template> CardTemplate;
    engine::Ref<engine::GameObject> Content;
    /// Canvas units between the left edges of two cards (authored).
    float cardStep = 300.0f;

    /// Rebuilds the row from the minigame's definitions.
    void Reload();
    void BuildCards(const std::vector<std::shared_ptr<Unit>>& unitsData);
    /// Destroys every card under Content.
    void Clear();
    /// The cards of the row, in row order.
    std::vector<Card*> Cards() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "CardsScrollLoader"; }
    static void Describe(engine::TypeDescriptor<CardsScrollLoader>& d);

private:
    std::vector<engine::Ref<Card>> cards;
};

}  // namespace game
