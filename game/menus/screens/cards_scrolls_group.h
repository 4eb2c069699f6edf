#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "game/battle/game_type.h"

namespace game {

class CardsScrollLoader;

/// The inventory's rows together: whoever changes the collection (a chest's cards) reloads them all.
class CardsScrollsGroup : public engine::Component {
public:
    static CardsScrollsGroup* Instance;
    std::vector<engine::Ref<CardsScrollLoader>> cardsScrolls;

    void Add(CardsScrollLoader* loader);
    void Remove(CardsScrollLoader* loader);
    void Reload();
    /// The first registered row of that minigame, or nullptr.
    CardsScrollLoader* GetLoaderByType(GameType type) const;

    ~CardsScrollsGroup() override;
    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "CardsScrollsGroup"; }
    static void Describe(engine::TypeDescriptor<CardsScrollsGroup>& d);
};

}  // namespace game
