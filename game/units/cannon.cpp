/*
 * Names the fields of a cannon mount for the reflection system, so that the mounts authored with a
 * ship definition can be described by name.
 */
#include "game/units/cannon.h"

#include "engine/reflect/reflect.h"
#include "engine/resources/template.h"

namespace game {

void Cannon::Describe(engine::TypeDescriptor<Cannon>& d) {
    d.Field("templateObject", &Cannon::templateObject);
    d.Field("pos", &Cannon::pos);
    d.Field("rot", &Cannon::rot);
    d.Field("orderLayer", &Cannon::orderLayer);
    d.Field("rotationSpeed", &Cannon::rotationSpeed);
    d.Field("rotationRange", &Cannon::rotationRange);
}

}  // namespace game
