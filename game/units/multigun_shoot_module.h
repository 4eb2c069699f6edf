#pragma once

#include <memory>
#include <vector>

#include "game/units/multigun_shoot_type.h"
#include "game/units/shoot_module.h"

namespace game {

/// A weapon firing from several fire points at once (ships).
class MultigunShootModule : public ShootModule {
public:
    std::vector<engine::Ref<engine::GameObject>> firepoints;

    virtual MultigunShootType ModuleType() const = 0;

    /// Stores the values; a missing colliders array keeps the stored one.
    virtual void Setup(const std::vector<engine::GameObject*>& firepoints, int ID, float damage,
                       int TeamNumber, const std::vector<engine::Ref<engine::Collider2D>>* colliders);

    /// A new module of the requested type, or none (with "ShootModule: No shoot method found!").
    static std::unique_ptr<MultigunShootModule> Type2Class(MultigunShootType type);
};

}  // namespace game
