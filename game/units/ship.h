#pragma once

#include <vector>

#include "engine/core/math.h"
#include "game/units/cannon.h"
#include "game/units/hp_sprites.h"
#include "game/units/sail_type.h"
#include "game/units/unit.h"
#include "game/units/upgradable_value.h"

namespace game {

/// A ship card: a tinted hull, up to three masts and a broadside of cannon mounts.
class Ship : public Unit {
public:
    Ship();

    /// Hull looks at full, medium and low health; dead is the wreck.
    HpSprites HullSprites;
    engine::Color hullColor = engine::Color::White();
    /// One entry per mast; the factory reads exactly three.
    std::vector<SailType> sails;
    /// The ship turns its right side, not its bow, to where it steers, so the broadside bears.
    bool sideGunfire = false;
    std::vector<Cannon> cannons;
    UpgradableValue HP;
    UpgradableValue Damage;
    UpgradableValue Speed;
    UpgradableValue RotateSpeed;
    UpgradableValue ReloadSpeed;

    std::array<UpgradableValue*, 5> GetUpgradableValues() override;
    using Unit::GetUpgradableValues;
    std::shared_ptr<Unit> Clone() const override;
    std::shared_ptr<Unit> CreateEmpty() const override;
    const char* KindName() const override { return "Ship"; }
    const std::vector<engine::FieldInfo>& Fields() const override;

    static void Describe(engine::TypeDescriptor<Ship>& d);
};

}  // namespace game
