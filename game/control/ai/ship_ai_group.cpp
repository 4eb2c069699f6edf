/*
 * Gives computer ships their target search, steering and firing decisions. Each search replaces
 * the target and, if it found one, requests a route towards it. Engage works from that stored
 * target: out of reach it sails the route, within reach it turns to the target and may shoot. The
 * turning, driving and shooting are done by the body and its modules, so without a body Engage
 * does nothing.
 */
#include "game/control/ai/ship_ai_group.h"

#include "engine/pathfinding/ai_destination_setter.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "game/control/abstract_move_module.h"
#include "game/control/abstract_rotator.h"
#include "game/control/ai/ai_targets.h"
#include "game/control/ai/i_target_finder.h"
#include "game/control/target_watching_module.h"
#include "game/control/turret_module.h"
#include "game/units/ship.h"
#include "game/units/ship_body.h"

namespace game {

namespace {

// Rescaling ranges of computer ships, as shares of the value read.
constexpr RouteAIGroup::StatRanges ShipRanges = {.healthLow = 0.6f,
                                                 .healthHigh = 0.8f,
                                                 .damageLow = 0.5f,
                                                 .damageHigh = 0.7f,
                                                 .turnLow = 0.85f,
                                                 .speedLow = 0.9f,
                                                 .reloadLow = 0.9f,
                                                 .delayLow = 0.75f,
                                                 .delayHigh = 1.3f};

}  // namespace

ShipAIGroup::ShipAIGroup() = default;
ShipAIGroup::~ShipAIGroup() = default;

void ShipAIGroup::Describe(engine::TypeDescriptor<ShipAIGroup>& d) { d.Base<RouteAIGroup>(); }

UnitBody* ShipAIGroup::GetUnitBody() const { return Body.Get(); }

// A body of another kind casts to null.
void ShipAIGroup::SetUnitBody(UnitBody* body) { Body = dynamic_cast<ShipBody*>(body); }

// Has to run before the rescaling, which changes the values in Data and cuts health and damage
// only for team 2.
void ShipAIGroup::TakeData() {
    if (ShipBody* body = Body.Get()) {
        Data = dynamic_cast<Ship*>(body->GetUnitData());
        TeamNumber = body->TeamNumber;
    }
}

// For team 2, a health of 100 at level 2 becomes 60 to 80 less 14, so 46 to 66. Without Data only
// the search delay is drawn.
void ShipAIGroup::RandomStatsSetting() { RescaleStats(Data, ShipRanges); }

engine::GameObject* ShipAIGroup::FindTarget() {
    engine::GameObject* found =
        targetFinderLogic ? targetFinderLogic->FindTarget(gameObject(), SearchedTeams()) : nullptr;
    if (!AITargets::IsPresent(found)) found = nullptr;
    // SetTarget is bypassed because it ignores null, while here an empty result must reach both
    // the target and the watching module.
    target = found;
    if (targetWatchingModule) targetWatchingModule->SetTarget(found);
    if (found) {
        if (destinationSetter) destinationSetter->target = found;
        GeneratePath(RouteGoal(*found));
    }
    return found;
}

void ShipAIGroup::RotateCannonTowards(const engine::GameObject* t) {
    if (ShipBody* body = Body.Get(); body && body->turretModule) body->turretModule->RotateTurret(t);
}

void ShipAIGroup::SailRoute(AbstractRotator* rotator, AbstractMoveModule* mover) {
    // GetPathDotDir gives (1, 1) once the route is used up, so the ship keeps turning and driving
    // even then.
    if (rotator) rotator->RotateFrontly(GetPathDotDir(), 0.0f);
    if (mover) mover->Move();
}

void ShipAIGroup::SailRoute() {
    if (ShipBody* body = Body.Get()) SailRoute(body->rotateModule.get(), body->movementModule.get());
}

void ShipAIGroup::BringGunsToBear() {
    ShipBody* body = Body.Get();
    if (body && body->rotateModule && HasTarget()) body->rotateModule->RotateTowards(target.Get(), 0.0f);
}

void ShipAIGroup::Engage(const Style& style) {
    ShipBody* body = Body.Get();
    if (!HasTarget() || !body) return;
    engine::GameObject* t = target.Get();
    if (style.aimAlways) RotateCannonTowards(t);
    const float d2 = SqrDistanceTo(t);
    // With attackDistance 7 the limit is 49: a target 8 units away gives 64, and the ship sails
    // on.
    if (d2 > attackDistance * attackDistance) {
        SailRoute();
        return;
    }
    // With aimAlways the cannons have already had their turn above; a second call would turn them
    // twice in one step.
    if (!style.aimAlways) RotateCannonTowards(t);
    // Reloading guns are brought to bear whether the line is clear or not, and a shot could not
    // leave: the ray is cast only when its answer can change what the ship does.
    bool clear = false;
    if (targetWatchingModule && body->Reloaded)
        clear = style.needFacing ? targetWatchingModule->SeeEnemyInRange(gameObject())
                                 : targetWatchingModule->SeeEnemy(gameObject());
    if (clear) {
        BringGunsToBear();
        if (style.mayFire) body->Shoot();
    } else if (body->Reloaded) {
        // Loaded, but the fire test failed. With the default 4, a target 1.5 units away (2.25)
        // makes the ship turn to it, while one 3 units away (9) makes it sail on.
        if (d2 < style.faceCloserSqr)
            BringGunsToBear();
        else
            SailRoute();
    } else {
        BringGunsToBear();
    }
}

}  // namespace game
