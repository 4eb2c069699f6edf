/*
 * Runs the shared ship scheme with a reach of 11, cannons that also turn out of range, and a
 * facing test before each shot.
 */
#include "game/control/ai/ship_medium_ai.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"

namespace game {

namespace {
constexpr float ShipMediumAttackDistance = 11.0f;
}

void ShipMediumAI::Describe(engine::TypeDescriptor<ShipMediumAI>& d) { d.Base<ShipAIGroup>(); }
REGISTER_COMPONENT(ShipMediumAI);

void ShipMediumAI::StartUp() {
    // Must precede the base start-up, which builds the watching module from this value.
    attackDistance = ShipMediumAttackDistance;
    ShipAIGroup::StartUp();
}

void ShipMediumAI::Update() {
    if (HasTarget()) CheckPath();
}

void ShipMediumAI::FixedUpdate() {
    Style style;
    style.aimAlways = true;
    style.needFacing = true;
    style.faceCloserSqr = 4.0f;
    Engage(style);
}

}  // namespace game
