#pragma once

#include "game/units/shoot_type.h"
#include "game/units/unit.h"
#include "game/units/upgradable_value.h"

namespace game {

/// Base of the kinds that carry one gun: tanks and soldiers.
class WarUnit : public Unit {
public:
    WarUnit();

    UpgradableValue HP;
    UpgradableValue Damage;
    game::ShootType ShootType = game::ShootType::Default;
    UpgradableValue Speed;
    UpgradableValue RotateSpeed;
    /// Seconds between two shots; shrinks with upgrades.
    UpgradableValue ReloadSpeed;

    std::array<UpgradableValue*, 5> GetUpgradableValues() override;
    using Unit::GetUpgradableValues;

    static void Describe(engine::TypeDescriptor<WarUnit>& d);

protected:
    WarUnit(const WarUnit&) = default;
    WarUnit& operator=(const WarUnit&) = default;
};

}  // namespace game
