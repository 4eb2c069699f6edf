#pragma once

#include <memory>
#include <vector>

#include "game/units/shoot_module.h"
#include "game/units/shoot_type.h"

namespace game {

/// A weapon with one fire point (tanks, soldiers).
class SinglegunShootModule : public ShootModule {
public:
    engine::Ref<engine::GameObject> firepoint;

    virtual game::ShootType ModuleType() const = 0;

    /// Stores the values; a missing fire point or colliders array keeps the stored one.
    void Setup(engine::GameObject* firepoint, int ID, float damage, int TeamNumber,
               const std::vector<engine::Ref<engine::Collider2D>>* colliders);

    /// A new module of the requested type, or none (with "ShootModule: No shoot method found!").
    static std::unique_ptr<SinglegunShootModule> Type2Class(game::ShootType type);
};

}  // namespace game
