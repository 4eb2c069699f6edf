#include "game/control/ai/tank_ai_group.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/pathfinding/ai_destination_setter.h"
#include "engine/pathfinding/path.h"
#include "engine/pathfinding/seeker.h"
#include "engine/physics/physics_2d.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "game/control/abstract_move_module.h"
#include "game/control/rotate_module.h"
#include "game/control/target_watching_module.h"
#include "game/control/turret_module.h"
#include "game/units/tank.h"
#include "game/units/tank_body.h"

namespace game {

namespace {

// Rescaling ranges of computer tanks, as shares of the value read.
constexpr float HealthLow = 0.8f, HealthHigh = 1.0f;
constexpr float DamageLow = 0.7f, DamageHigh = 0.8f;
constexpr float TurnLow = 0.85f, SpeedLow = 0.9f, ReloadLow = 0.8f;
constexpr float DelayLow = 0.8f, DelayHigh = 1.3f;
// Red units lose this share of their value per card level.
constexpr float PerLevelCut = 0.07f;
// The per-level cut may not take health or damage below this share of the value read: at high
// card levels it would otherwise reach zero or below, leaving units that die to any hit or
// whose shots heal.
constexpr float LowestShare = 0.1f;

float Rescaled(float value, float low, float high, int level) {
    float v =
        engine::Random::Range(low * value, high * value) - PerLevelCut * value * static_cast<float>(level);
    return std::max(v, LowestShare * value);
}

}  // namespace

TankAIGroup::TankAIGroup() {
    path.reserve(64);  // room for most routes up front, not when the first one arrives mid-battle
}
TankAIGroup::~TankAIGroup() = default;

void TankAIGroup::Describe(engine::TypeDescriptor<TankAIGroup>& d) {
    d.Base<AICore>();
    d.Field("nextWaypointDistance", &TankAIGroup::nextWaypointDistance);
}

UnitBody* TankAIGroup::GetUnitBody() const { return Body.Get(); }

void TankAIGroup::SetUnitBody(UnitBody* body) { Body = dynamic_cast<TankBody*>(body); }

void TankAIGroup::StartUp() {
    engine::GameObject* unit = gameObject();
    seeker = unit->GetComponent<engine::Seeker>();
    // A unit template without a route requester would leave the tank steering blindly forever.
    if (!seeker) seeker = unit->AddComponent<engine::Seeker>();
    destinationSetter = unit->GetComponent<engine::AIDestinationSetter>();
    if (checkData) {
        if (TankBody* body = Body.Get()) {
            Data = dynamic_cast<Tank*>(body->GetUnitData());
            TeamNumber = body->TeamNumber;
        }
    }
    // The line-of-fire rays start inside the unit's own collider; they must not report it.
    engine::Physics2D::queriesStartInColliders = false;
    targetWatchingModule =
        std::make_unique<TargetWatchingModule>(attackDistance, maxAttackAngle, WatchedTeams());
    AICore::StartUp();
}

std::vector<int> TankAIGroup::WatchedTeams() const {
    if (checkData) {
        if (const UnitBody* body = GetUnitBody()) return body->OpponentTeamsNumbers;
        return {};
    }
    return {1, 2};
}

void TankAIGroup::RandomStatsSetting() {
    if (Data) {
        Tank& t = *Data;
        const float H = t.HP.Value, D = t.Damage.Value, RS = t.RotateSpeed.Value, S = t.Speed.Value,
                    R = t.ReloadSpeed.Value;
        const int L = t.Level;
        if (TeamNumber == 2) {
            t.HP.Value = Rescaled(H, HealthLow, HealthHigh, L);
            t.Damage.Value = Rescaled(D, DamageLow, DamageHigh, L);
        }
        t.RotateSpeed.Value = engine::Random::Range(TurnLow * RS, RS);
        t.Speed.Value = engine::Random::Range(SpeedLow * S, S);
        t.ReloadSpeed.Value = engine::Random::Range(ReloadLow * R, R);
    }
    targetDetectionDelay = engine::Random::Range(DelayLow, DelayHigh);
}

engine::GameObject* TankAIGroup::FindTarget() {
    AICore::FindTarget();
    if (HasTarget()) {
        if (destinationSetter) destinationSetter->target = target.Get();
        GeneratePath(RouteGoal(*target.Get()));
    }
    return target.Get();
}

std::shared_ptr<engine::Path> TankAIGroup::GeneratePath(engine::Vector2 pos) {
    engine::Seeker* s = seeker.Get();
    if (!s) return nullptr;
    engine::Ref<TankAIGroup> self(this);
    return s->StartPath(transform().GetPosition(), pos, [self](const engine::Path& p) {
        if (TankAIGroup* me = self.Get()) me->OnPathGenerated(p);
    });
}

void TankAIGroup::OnPathGenerated(const engine::Path& p) {
    if (p.error) return;
    path.assign(p.vectorPath.begin(), p.vectorPath.end());
    currentWaypoint = 0;
}

int TankAIGroup::WaypointsLeft() const {
    return std::max(0, static_cast<int>(path.size()) - currentWaypoint);
}

void TankAIGroup::CheckPath() {
    if (WaypointsLeft() <= 0) return;
    engine::Vector2 d = path[static_cast<size_t>(currentWaypoint)] - transform().GetPosition();
    if (d.Magnitude() < nextWaypointDistance) ++currentWaypoint;
}

engine::Vector2 TankAIGroup::GetPathDotDir() const {
    if (WaypointsLeft() <= 0) return {1.0f, 1.0f};
    return path[static_cast<size_t>(currentWaypoint)] - transform().GetPosition();
}

void TankAIGroup::RotateTowardsPath() {
    if (TankBody* body = Body.Get(); body && body->rotateModule) body->rotateModule->rotate(GetPathDotDir());
}

void TankAIGroup::RotateCannonTowards(const engine::GameObject* t) {
    if (TankBody* body = Body.Get(); body && body->turretModule) body->turretModule->RotateTurret(t);
}

void TankAIGroup::FollowRoute(AbstractRotator* rotator, AbstractMoveModule* mover) {
    if (rotator) rotator->rotate(GetPathDotDir());
    if (mover) mover->Move();
}

void TankAIGroup::FollowRoute() {
    if (TankBody* body = Body.Get()) FollowRoute(body->rotateModule.get(), body->movementModule.get());
}

void TankAIGroup::FaceTarget(float calcError) {
    TankBody* body = Body.Get();
    if (body && body->rotateModule && HasTarget()) body->rotateModule->RotateTowards(target.Get(), calcError);
}

}  // namespace game
