/*
 * Stores the set-up shared by weapons with several fire points and picks a module by its type.
 */
#include "game/units/multigun_shoot_module.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "game/units/shoot_ship_default.h"

namespace game {

void MultigunShootModule::Setup(const std::vector<engine::GameObject*>& firepoints_, int ID_, float damage_,
                                int TeamNumber_,
                                const std::vector<engine::Ref<engine::Collider2D>>* colliders_) {
    // Cleared first, so a repeated Setup replaces the fire points instead of adding to them.
    firepoints.clear();
    for (engine::GameObject* f : firepoints_) firepoints.emplace_back(f);
    ID = ID_;
    damage = damage_;
    TeamNumber = TeamNumber_;
    if (colliders_) colliders = *colliders_;
}

std::unique_ptr<MultigunShootModule> MultigunShootModule::Type2Class(MultigunShootType type) {
    // One module of each listed class is made just to ask its ModuleType; a class missing from
    // this list cannot be found.
    std::unique_ptr<MultigunShootModule> all[] = {std::make_unique<ShootShipDefault>()};
    for (auto& module : all)
        if (module->ModuleType() == type) return std::move(module);
    engine::Debug::Log("ShootModule: No shoot method found!");
    return nullptr;
}

}  // namespace game
