#pragma once

#include "game/units/multigun_shoot_module.h"

namespace game {

/// A ship's broadside: one "Bullet" and one sound from every fire point, in order; the balls of
/// one broadside pass through each other.
class ShootShipDefault : public MultigunShootModule {
public:
    MultigunShootType type = MultigunShootType::ShipDefault;
    /// The first fire point.
    engine::Ref<engine::GameObject> defaultFirepoint;

    MultigunShootType ModuleType() const override { return type; }
    void Setup(const std::vector<engine::GameObject*>& firepoints, int ID, float damage, int TeamNumber,
               const std::vector<engine::Ref<engine::Collider2D>>* colliders) override;
    void Shoot() override;

private:
    std::vector<engine::GameObject*> volley;  // kept, so a broadside does not allocate
};

}  // namespace game
