/*
 * Keeps a reference to the driven body and copies its team number when the body is set; setting
 * null keeps the last team number.
 */
#include "game/control/idle_control.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "game/units/unit_body.h"

namespace game {

UnitBody* IdleControl::GetUnitBody() const { return body.Get(); }

void IdleControl::SetUnitBody(UnitBody* b) {
    body = b;
    if (b) TeamNumber = b->TeamNumber;
}

void IdleControl::Describe(engine::TypeDescriptor<IdleControl>& d) { d.Base<ControlType>(); }

REGISTER_COMPONENT(IdleControl);

}  // namespace game
