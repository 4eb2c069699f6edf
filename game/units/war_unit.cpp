/*
 * Gives a one-gun kind its five values, as named fields for authored data and as an array.
 */
#include "game/units/war_unit.h"

#include "engine/reflect/reflect.h"
#include "game/units/unit_enum_names.h"

namespace game {

// Reversed, the growth factor is raised to minus the level: 10 percent at level 1 gives 1 / 1.1,
// about 0.91 of the default.
WarUnit::WarUnit() { ReloadSpeed.SetReverse(true); }

void WarUnit::Describe(engine::TypeDescriptor<WarUnit>& d) {
    d.Base<Unit>();
    d.Field("HP", &WarUnit::HP).Required();
    d.Field("Damage", &WarUnit::Damage).Required();
    d.Field("ShootType", &WarUnit::ShootType);
    d.Field("Speed", &WarUnit::Speed).Required();
    d.Field("RotateSpeed", &WarUnit::RotateSpeed).Required();
    d.Field("ReloadSpeed", &WarUnit::ReloadSpeed).Required();
}

std::array<UpgradableValue*, 5> WarUnit::GetUpgradableValues() {
    return {&HP, &Damage, &Speed, &RotateSpeed, &ReloadSpeed};
}

}  // namespace game
