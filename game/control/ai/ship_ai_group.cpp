#include "game/control/ai/ship_ai_group.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/pathfinding/ai_destination_setter.h"
#include "engine/pathfinding/path.h"
#include "engine/pathfinding/seeker.h"
#include "engine/physics/physics_2d.h"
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
constexpr float ShipHealthLow = 0.6f, ShipHealthHigh = 0.8f;
constexpr float ShipDamageLow = 0.5f, ShipDamageHigh = 0.7f;
constexpr float ShipTurnLow = 0.85f, ShipSpeedLow = 0.9f, ShipReloadLow = 0.9f;
constexpr float ShipDelayLow = 0.75f, ShipDelayHigh = 1.3f;
constexpr float ShipPerLevelCut = 0.07f;
// High card levels would otherwise take health or damage to zero or below.
constexpr float ShipLowestShare = 0.1f;

float ShipRescaled(float value, float low, float high, int level) {
    float v = engine::Random::Range(low * value, high * value) -
              ShipPerLevelCut * value * static_cast<float>(level);
    return std::max(v, ShipLowestShare * value);
}

}  // namespace

ShipAIGroup::ShipAIGroup() { path.reserve(64); }
ShipAIGroup::~ShipAIGroup() = default;

void ShipAIGroup::Describe(engine::TypeDescriptor<ShipAIGroup>& d) {
    d.Base<AICore>();
    d.Field("nextWaypointDistance", &ShipAIGroup::nextWaypointDistance);
}

UnitBody* ShipAIGroup::GetUnitBody() const { return Body.Get(); }

void ShipAIGroup::SetUnitBody(UnitBody* body) { Body = dynamic_cast<ShipBody*>(body); }

void ShipAIGroup::StartUp() {
    engine::GameObject* unit = gameObject();
    seeker = unit->GetComponent<engine::Seeker>();
    if (!seeker) seeker = unit->AddComponent<engine::Seeker>();
    destinationSetter = unit->GetComponent<engine::AIDestinationSetter>();
    if (checkData)
        if (ShipBody* body = Body.Get()) {
            Data = dynamic_cast<Ship*>(body->GetUnitData());
            TeamNumber = body->TeamNumber;
        }
    // The line-of-fire rays start inside the ship's own collider; they must not report it.
    engine::Physics2D::queriesStartInColliders = false;
    targetWatchingModule =
        std::make_unique<TargetWatchingModule>(attackDistance, maxAttackAngle, WatchedTeams());
    AICore::StartUp();
}

std::vector<int> ShipAIGroup::WatchedTeams() const {
    if (checkData) {
        if (const UnitBody* body = GetUnitBody()) return body->OpponentTeamsNumbers;
        return {};
    }
    return {1, 2};
}

void ShipAIGroup::RandomStatsSetting() {
    if (Data) {
        Ship& s = *Data;
        const float H = s.HP.Value, D = s.Damage.Value, RS = s.RotateSpeed.Value, S = s.Speed.Value,
                    R = s.ReloadSpeed.Value;
        const int L = s.Level;
        if (TeamNumber == 2) {
            s.HP.Value = ShipRescaled(H, ShipHealthLow, ShipHealthHigh, L);
            s.Damage.Value = ShipRescaled(D, ShipDamageLow, ShipDamageHigh, L);
        }
        s.RotateSpeed.Value = engine::Random::Range(ShipTurnLow * RS, RS);
        s.Speed.Value = engine::Random::Range(ShipSpeedLow * S, S);
        s.ReloadSpeed.Value = engine::Random::Range(ShipReloadLow * R, R);
    }
    targetDetectionDelay = engine::Random::Range(ShipDelayLow, ShipDelayHigh);
}

engine::GameObject* ShipAIGroup::FindTarget() {
    engine::GameObject* found =
        targetFinderLogic ? targetFinderLogic->FindTarget(gameObject(), SearchedTeams()) : nullptr;
    if (!AITargets::IsPresent(found)) found = nullptr;
    target = found;
    if (targetWatchingModule) targetWatchingModule->SetTarget(found);
    if (found) {
        if (destinationSetter) destinationSetter->target = found;
        GeneratePath(RouteGoal(*found));
    }
    return found;
}

std::shared_ptr<engine::Path> ShipAIGroup::GeneratePath(engine::Vector2 pos) {
    engine::Seeker* s = seeker.Get();
    if (!s) return nullptr;
    engine::Ref<ShipAIGroup> self(this);
    return s->StartPath(transform().GetPosition(), pos, [self](const engine::Path& p) {
        if (ShipAIGroup* me = self.Get()) me->OnPathGenerated(p);
    });
}

void ShipAIGroup::OnPathGenerated(const engine::Path& p) {
    if (p.error) return;
    path.assign(p.vectorPath.begin(), p.vectorPath.end());
    currentWaypoint = 0;
}

int ShipAIGroup::WaypointsLeft() const {
    return std::max(0, static_cast<int>(path.size()) - currentWaypoint);
}

void ShipAIGroup::CheckPath() {
    if (WaypointsLeft() <= 0) return;
    engine::Vector2 d = path[static_cast<size_t>(currentWaypoint)] - transform().GetPosition();
    if (d.Magnitude() < nextWaypointDistance) ++currentWaypoint;
}

engine::Vector2 ShipAIGroup::GetPathDotDir() const {
    if (WaypointsLeft() <= 0) return {1.0f, 1.0f};
    return path[static_cast<size_t>(currentWaypoint)] - transform().GetPosition();
}

void ShipAIGroup::RotateCannonTowards(const engine::GameObject* t) {
    if (ShipBody* body = Body.Get(); body && body->turretModule) body->turretModule->RotateTurret(t);
}

void ShipAIGroup::SailRoute(AbstractRotator* rotator, AbstractMoveModule* mover) {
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
    if (d2 > attackDistance * attackDistance) {
        SailRoute();
        return;
    }
    if (!style.aimAlways) RotateCannonTowards(t);
    bool clear = false;
    if (targetWatchingModule)
        clear = style.needFacing ? targetWatchingModule->SeeEnemyInRange(gameObject())
                                 : targetWatchingModule->SeeEnemy(gameObject());
    if (clear) {
        BringGunsToBear();
        if (style.mayFire) body->Shoot();
    } else if (body->Reloaded) {
        if (d2 < style.faceCloserSqr)
            BringGunsToBear();
        else
            SailRoute();
    } else {
        BringGunsToBear();
    }
}

}  // namespace game
