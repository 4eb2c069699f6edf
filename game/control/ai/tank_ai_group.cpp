/*
 * Supplies the hull, turret and driving steps that the tank drivers combine. Each step goes
 * through Body to the module it needs and does nothing when the body or module is absent, so a
 * driver may call it unchecked. Body has to be set before TakeData, which fetches the team number
 * and the data that the rescaling works on.
 */
#include "game/control/ai/tank_ai_group.h"

#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "game/control/abstract_move_module.h"
#include "game/control/rotate_module.h"
#include "game/control/turret_module.h"
#include "game/units/tank.h"
#include "game/units/tank_body.h"

namespace game {

namespace {

// Rescaling ranges of computer tanks, as shares of the value read.
constexpr RouteAIGroup::StatRanges TankRanges = {.healthLow = 0.8f,
                                                 .healthHigh = 1.0f,
                                                 .damageLow = 0.7f,
                                                 .damageHigh = 0.8f,
                                                 .turnLow = 0.85f,
                                                 .speedLow = 0.9f,
                                                 .reloadLow = 0.8f,
                                                 .delayLow = 0.8f,
                                                 .delayHigh = 1.3f};

}  // namespace

TankAIGroup::TankAIGroup() = default;
TankAIGroup::~TankAIGroup() = default;

void TankAIGroup::Describe(engine::TypeDescriptor<TankAIGroup>& d) { d.Base<RouteAIGroup>(); }

UnitBody* TankAIGroup::GetUnitBody() const { return Body.Get(); }

// A body of another type fails the cast and leaves Body empty.
void TankAIGroup::SetUnitBody(UnitBody* body) { Body = dynamic_cast<TankBody*>(body); }

void TankAIGroup::TakeData() {
    // Without a body, Data and TeamNumber keep their earlier values.
    if (TankBody* body = Body.Get()) {
        Data = dynamic_cast<Tank*>(body->GetUnitData());
        TeamNumber = body->TeamNumber;
    }
}

// Data is null until TakeData has filled it, so the rescaling belongs after that.
void TankAIGroup::RandomStatsSetting() { RescaleStats(Data, TankRanges); }

void TankAIGroup::RotateTowardsPath() {
    if (TankBody* body = Body.Get(); body && body->rotateModule) body->rotateModule->rotate(GetPathDotDir());
}

void TankAIGroup::RotateCannonTowards(const engine::GameObject* t) {
    if (TankBody* body = Body.Get(); body && body->turretModule) body->turretModule->RotateTurret(t);
}

void TankAIGroup::FollowRoute(AbstractRotator* rotator, AbstractMoveModule* mover) {
    // The modules are checked apart: a tank without a rotator still gets its Move call, and one
    // without a mover still turns.
    if (rotator) rotator->rotate(GetPathDotDir());
    if (mover) mover->Move();
}

void TankAIGroup::FollowRoute() {
    if (TankBody* body = Body.Get()) FollowRoute(body->rotateModule.get(), body->movementModule.get());
}

void TankAIGroup::FaceTarget(float calcError) {
    TankBody* body = Body.Get();
    // HasTarget is tested before the target is fetched, so the rotator is not called when there is
    // none.
    if (body && body->rotateModule && HasTarget()) body->rotateModule->RotateTowards(target.Get(), calcError);
}

}  // namespace game
