/*
 * Fires a burst as a chain of delayed steps: Shoot fills the counter and fires at once, then each
 * step books the next one until the counter runs out. With 4 bullets at 0.2 seconds the shots
 * leave at 0, 0.2, 0.4 and 0.6 seconds.
 */
#include "game/units/shoot_automatic.h"

#include "engine/scene/game_object.h"
#include "game/runtime/coroutiner.h"
#include "game/units/controller_pool.h"

namespace game {

ShootAutomatic::ShootAutomatic() : self(std::make_shared<ShootAutomatic*>(this)) {}

// Steps still waiting read this null and do nothing.
ShootAutomatic::~ShootAutomatic() { *self = nullptr; }

void ShootAutomatic::Shoot() {
    unshootQueue = bulletAmount();
    BurstStep();
    PlayShotSound(firepoint.Get(), audio());
}

void ShootAutomatic::BurstStep() {
    if (!firepoint) return;  // the unit is gone: the burst ends
    ShootOne(firepoint.Get(), ControllerPool::BulletAutomatic);
    if (--unshootQueue <= 0) {
        unshootQueue = bulletAmount();
        return;
    }
    if (!Coroutiner::Instance) return;
    std::weak_ptr<ShootAutomatic*> weak = self;
    Coroutiner::Instance->WaitFor(shootSpeed(), [weak] {
        if (auto alive = weak.lock(); alive && *alive) (*alive)->BurstStep();
    });
}

}  // namespace game
