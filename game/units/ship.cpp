/*
 * Defines the ship card as an asset: its field table on top of the Unit fields, its five
 * upgradable values and the copying that lets each ship in battle change its own numbers.
 */
#include "game/units/ship.h"

#include "engine/reflect/reflect.h"
#include "engine/resources/asset_registry.h"
#include "engine/resources/sprite.h"
#include "game/units/unit_enum_names.h"

namespace game {

REGISTER_ASSET(Ship);

// A new ship starts with three empty masts, so the list has its three entries before any data is
// read.
Ship::Ship() : sails(3, SailType::None) {}

void Ship::Describe(engine::TypeDescriptor<Ship>& d) {
    d.Base<Unit>();
    d.Field("HullSprites", &Ship::HullSprites);
    d.Field("hullColor", &Ship::hullColor);
    d.Field("sails", &Ship::sails);
    d.Field("sideGunfire", &Ship::sideGunfire);
    d.Field("cannons", &Ship::cannons);
    d.Field("HP", &Ship::HP).Required();
    d.Field("Damage", &Ship::Damage).Required();
    d.Field("Speed", &Ship::Speed).Required();
    d.Field("RotateSpeed", &Ship::RotateSpeed).Required();
    d.Field("ReloadSpeed", &Ship::ReloadSpeed).Required();
}

// The pointers lead into this very object, so they are valid only while this ship lives; a clone
// has to be asked for its own.
std::array<UpgradableValue*, 5> Ship::GetUpgradableValues() {
    return {&HP, &Damage, &Speed, &RotateSpeed, &ReloadSpeed};
}

std::shared_ptr<Unit> Ship::Clone() const { return std::make_shared<Ship>(*this); }
std::shared_ptr<Unit> Ship::CreateEmpty() const { return std::make_shared<Ship>(); }
const std::vector<engine::FieldInfo>& Ship::Fields() const { return engine::FieldsOf<Ship>(); }

}  // namespace game
