/*
 * Gives the resource tests their own asset and component types. Each Describe pairs a JSON key
 * with a member pointer, and the macros further down register the types under the names that
 * fixture files and error messages use. Renaming a key or an alias therefore breaks the fixtures
 * and the expected messages.
 */
#include "probe_types.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/asset_registry.h"

namespace probe {

// One set of counts for the whole process, so a test that compares exact numbers has to reset it
// first.
Counters counters;

void Unit::Describe(engine::TypeDescriptor<Unit>& d) {
    d.Field("DisplayName", &Unit::DisplayName).Field("HP", &Unit::HP);
}
// Base<Unit> brings in DisplayName and HP, so a tank record can set those next to Armor.
void Tank::Describe(engine::TypeDescriptor<Tank>& d) { d.Base<Unit>().Field("Armor", &Tank::Armor); }
void Ship::Describe(engine::TypeDescriptor<Ship>& d) { d.Base<Unit>().Field("Sails", &Ship::Sails); }
void Config::Describe(engine::TypeDescriptor<Config>& d) {
    d.Field("volume", &Config::volume)
        .Field("favourite", &Config::favourite)
        .Field("roster", &Config::roster);
}
void ProbeChain::Describe(engine::TypeDescriptor<ProbeChain>& d) { d.Field("next", &ProbeChain::next); }
void Gun::Describe(engine::TypeDescriptor<Gun>& d) {
    d.Field("damage", &Gun::damage).Field("muzzle", &Gun::muzzle);
}
void Body::Describe(engine::TypeDescriptor<Body>& d) {
    d.Field("speed", &Body::speed).Field("turret", &Body::turret).Field("gun", &Body::gun);
    d.Field("muzzle", &Body::muzzle).Field("self", &Body::self).Field("unit", &Body::unit);
}
void Box::Describe(engine::TypeDescriptor<Box>& d) { d.Field("size", &Box::size); }

}  // namespace probe

// Registered under prefixed names so they never meet the game's own types.
namespace {
using ProbeUnit = probe::Unit;
using ProbeTank = probe::Tank;
using ProbeShip = probe::Ship;
using ProbeConfig = probe::Config;
using ProbeTwin = probe::Twin;
using ProbeLonely = probe::Lonely;
using ProbeGun = probe::Gun;
using ProbeBody = probe::Body;
using ProbeBox = probe::Box;
}  // namespace
// Unit is abstract but registered all the same: messages such as "not a 'ProbeUnit'" need its
// name.
REGISTER_ASSET(ProbeUnit);
REGISTER_ASSET(ProbeTank);
REGISTER_ASSET(ProbeShip);
REGISTER_ASSET(ProbeConfig);
REGISTER_ASSET(ProbeTwin);
REGISTER_ASSET(ProbeLonely);
REGISTER_ASSET(probe::ProbeChain);  // a qualified name registers under its last part
REGISTER_COMPONENT(ProbeGun);
REGISTER_COMPONENT(ProbeBody);
REGISTER_COMPONENT(ProbeBox);
