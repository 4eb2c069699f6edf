#pragma once

#include <memory>

#include "engine/reflect/reflect_fwd.h"
#include "game/runtime/scriptable_singleton.h"

namespace game {

class Chest;

/// The three chest definitions, reached by type (the daily prize draws on them).
class ChestsContainer : public ScriptableSingleton<ChestsContainer> {
public:
    std::shared_ptr<Chest> WoodenChest;
    std::shared_ptr<Chest> LazuriteChest;
    std::shared_ptr<Chest> SapphireChest;

    static void Describe(engine::TypeDescriptor<ChestsContainer>& d);
};

}  // namespace game
