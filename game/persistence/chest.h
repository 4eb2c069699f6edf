#pragma once

#include <memory>
#include <string>

#include "engine/reflect/reflect_fwd.h"
#include "engine/resources/asset.h"
#include "game/persistence/i_prizeable.h"
#include "game/persistence/prize_type.h"

namespace engine {
class Sprite;
}

namespace game {

/// A chest's identity as the queue stores it (saved record).
struct ChestSaveable {
    int ID = 1;

    static void Describe(engine::TypeDescriptor<ChestSaveable>& d);
};

/// One kind of chest (authored definition under "Chests/", "$type": "Chest"). Each carries its
/// own ID: the queue keeps only the IDs and finds the definitions by them.
class Chest : public engine::Asset, public IPrizeable {
public:
    ChestSaveable saveable;
    std::shared_ptr<engine::Sprite> icon;
    /// Translation key of the name in the "Chests" group.
    std::string Name;
    ChestType chestType = ChestType::Wooden;
    /// Seconds from reaching the front of the queue to being ready.
    int timeToOpen = 0;
    int itemsCount = 0;

    /// Queues the chest; when every slot is taken it is lost without notice.
    void CountAsPrize() override;

    void OnLoaded(engine::ReadContext& ctx) override;
    static void Describe(engine::TypeDescriptor<Chest>& d);
};

}  // namespace game
