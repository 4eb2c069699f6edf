/*
 * Runs the shared ship scheme with a reach of 11 and cannons that also turn out of range.
 */
#include "game/control/ai/ship_hard_ai.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"

namespace game {

namespace {
constexpr float ShipHardAttackDistance = 11.0f;
}

void ShipHardAI::Describe(engine::TypeDescriptor<ShipHardAI>& d) { d.Base<ShipAIGroup>(); }
REGISTER_COMPONENT(ShipHardAI);

void ShipHardAI::StartUp() {
    attackDistance = ShipHardAttackDistance;
    ShipAIGroup::StartUp();
}

void ShipHardAI::Update() {
    if (HasTarget()) CheckPath();
}

void ShipHardAI::FixedUpdate() {
    Style style;
    style.aimAlways = true;
    style.needFacing = false;
    // Squared distance: a loaded ship without a clear ray turns on the spot within about 2.24
    // units.
    style.faceCloserSqr = 5.0f;
    Engage(style);
}

}  // namespace game
