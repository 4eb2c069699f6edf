/*
 * Describes the chest records and definitions to the loader, rejects bad definitions and lets a
 * chest won as a prize join the queue.
 */
#include "game/persistence/chest.h"

#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/asset_registry.h"
#include "engine/resources/sprite.h"
#include "game/persistence/chests_synchronizer.h"
#include "game/persistence/synchronizers_base.h"

namespace game {

void ChestSaveable::Describe(engine::TypeDescriptor<ChestSaveable>& d) { d.Field("ID", &ChestSaveable::ID); }

void Chest::Describe(engine::TypeDescriptor<Chest>& d) {
    d.Field("saveable", &Chest::saveable);
    d.Field("icon", &Chest::icon);
    d.Field("Name", &Chest::Name);
    d.Field("chestType", &Chest::chestType);
    d.Field("timeToOpen", &Chest::timeToOpen);
    d.Field("itemsCount", &Chest::itemsCount);
}
REGISTER_ASSET(Chest);

void Chest::OnLoaded(engine::ReadContext& ctx) {
    if (timeToOpen < 0) ctx.Fail("timeToOpen must be 0 or more seconds");
    int type = int(chestType);
    // Sapphire has to stay the highest type value; one added after it would be refused here.
    if (type < 0 || type > int(ChestType::Sapphire)) ctx.Fail("unknown chestType");
}

// Goes through the synchronizer so that the longer queue is also saved; without a holder or
// synchronizer nothing happens.
void Chest::CountAsPrize() {
    SynchronizersBase* holder = SynchronizersBase::Instance;
    ChestsSynchronizer* chests = holder ? holder->chestsSynchronizer : nullptr;
    if (!chests) return;
    if (!chests->AddChest(*this))
        engine::Debug::Log("No free chest slot: the prize chest " + GetName() + " is lost");
}

}  // namespace game
