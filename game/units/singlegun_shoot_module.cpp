/*
 * Picks a gun by asking a fresh instance of each kind in its list for ModuleType(), then gives the
 * chosen one what a shot needs. Type2Class comes first and Setup runs on its result, so a caller
 * has to check for null in between.
 */
#include "game/units/singlegun_shoot_module.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "game/units/shoot_automatic.h"
#include "game/units/shoot_default.h"
#include "game/units/shoot_explosive.h"
#include "game/units/shoot_sniper.h"
#include "game/units/shoot_splash.h"

namespace game {

void SinglegunShootModule::Setup(engine::GameObject* firepoint_, int ID_, float damage_, int TeamNumber_,
                                 const std::vector<engine::Ref<engine::Collider2D>>* colliders_) {
    if (firepoint_) firepoint = firepoint_;
    ID = ID_;
    damage = damage_;
    TeamNumber = TeamNumber_;
    if (colliders_) colliders = *colliders_;
}

std::unique_ptr<SinglegunShootModule> SinglegunShootModule::Type2Class(game::ShootType type) {
    std::unique_ptr<SinglegunShootModule> all[] = {
        std::make_unique<ShootDefault>(),   std::make_unique<ShootExplosive>(),
        std::make_unique<ShootAutomatic>(), std::make_unique<ShootSplash>(),
        std::make_unique<ShootSniper>(),    std::make_unique<ShootMachineGun>(),
    };
    // The first match is moved out of the array; the remaining modules are destroyed on return.
    for (auto& module : all)
        if (module->ModuleType() == type) return std::move(module);
    engine::Debug::Log("ShootModule: No shoot method found!");
    return nullptr;
}

}  // namespace game
