/*
 * Adds the authored chest to the player's queue when the scene object starts, then logs the name
 * of the chest the queue hands back. It runs in Start, after the Instance it needs has been set by
 * an Awake.
 */
#include "game/persistence/test_chest.h"

#include "engine/core/log.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "game/persistence/chest.h"
#include "game/persistence/chests_synchronizer.h"
#include "game/persistence/synchronizers_base.h"

namespace game {

void TestChest::Describe(engine::TypeDescriptor<TestChest>& d) { d.Field("chest", &TestChest::chest); }
REGISTER_COMPONENT(TestChest);

void TestChest::Start() {
    SynchronizersBase* holder = SynchronizersBase::Instance;
    ChestsSynchronizer* chests = holder ? holder->chestsSynchronizer : nullptr;
    // Without a holder, a chest record or an authored chest, nothing is queued or logged.
    if (!chests || !chest) return;
    chests->AddChest(*chest);
    std::shared_ptr<Chest> first = chests->GetLastChest();
    engine::Debug::Log("TestChest: first queued chest " + (first ? first->GetName() : std::string("none")));
}

}  // namespace game
