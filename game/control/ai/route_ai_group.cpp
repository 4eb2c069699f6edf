#include "game/control/ai/route_ai_group.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/pathfinding/ai_destination_setter.h"
#include "engine/pathfinding/path.h"
#include "engine/pathfinding/seeker.h"
#include "engine/physics/physics_2d.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "game/control/target_watching_module.h"
#include "game/units/unit.h"
#include "game/units/unit_body.h"
#include "game/units/upgradable_value.h"

namespace game {

namespace {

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

RouteAIGroup::RouteAIGroup() {
    path.reserve(64);  // room for most routes up front, not when the first one arrives mid-battle
}
RouteAIGroup::~RouteAIGroup() = default;

void RouteAIGroup::Describe(engine::TypeDescriptor<RouteAIGroup>& d) {
    d.Base<AICore>();
    d.Field("nextWaypointDistance", &RouteAIGroup::nextWaypointDistance);
}

void RouteAIGroup::StartUp() {
    engine::GameObject* unit = gameObject();
    seeker = unit->GetComponent<engine::Seeker>();
    // A unit template without a route requester would leave the unit steering blindly forever.
    if (!seeker) seeker = unit->AddComponent<engine::Seeker>();
    destinationSetter = unit->GetComponent<engine::AIDestinationSetter>();
    if (checkData) TakeData();
    // The line-of-fire rays start inside the unit's own collider; they must not report it.
    engine::Physics2D::queriesStartInColliders = false;
    targetWatchingModule =
        std::make_unique<TargetWatchingModule>(attackDistance, maxAttackAngle, WatchedTeams());
    AICore::StartUp();
}

std::vector<int> RouteAIGroup::WatchedTeams() const {
    if (checkData) {
        if (const UnitBody* body = GetUnitBody()) return body->OpponentTeamsNumbers;
        return {};
    }
    return {1, 2};
}

void RouteAIGroup::RescaleStats(Unit* data, const StatRanges& r) {
    if (data) {
        // HP, Damage, Speed, RotateSpeed, ReloadSpeed; drawn in the order health, damage, turn,
        // speed, reload so a seed gives the same units.
        auto values = data->GetUpgradableValues();
        UpgradableValue &hp = *values[0], &damage = *values[1], &speed = *values[2], &turn = *values[3],
                        &reload = *values[4];
        const float H = hp.Value, D = damage.Value, RS = turn.Value, S = speed.Value, R = reload.Value;
        const int L = data->Level;
        if (TeamNumber == 2) {
            hp.Value = Rescaled(H, r.healthLow, r.healthHigh, L);
            damage.Value = Rescaled(D, r.damageLow, r.damageHigh, L);
        }
        turn.Value = engine::Random::Range(r.turnLow * RS, RS);
        speed.Value = engine::Random::Range(r.speedLow * S, S);
        reload.Value = engine::Random::Range(r.reloadLow * R, R);
    }
    targetDetectionDelay = engine::Random::Range(r.delayLow, r.delayHigh);
}

engine::GameObject* RouteAIGroup::FindTarget() {
    AICore::FindTarget();
    if (HasTarget()) {
        if (destinationSetter) destinationSetter->target = target.Get();
        GeneratePath(RouteGoal(*target.Get()));
    }
    return target.Get();
}

std::shared_ptr<engine::Path> RouteAIGroup::GeneratePath(engine::Vector2 pos) {
    engine::Seeker* s = seeker.Get();
    if (!s) return nullptr;
    engine::Ref<RouteAIGroup> self(this);
    return s->StartPath(transform().GetPosition(), pos, [self](const engine::Path& p) {
        if (RouteAIGroup* me = self.Get()) me->OnPathGenerated(p);
    });
}

void RouteAIGroup::OnPathGenerated(const engine::Path& p) {
    if (p.error) return;
    path.assign(p.vectorPath.begin(), p.vectorPath.end());
    currentWaypoint = 0;
}

int RouteAIGroup::WaypointsLeft() const {
    return std::max(0, static_cast<int>(path.size()) - currentWaypoint);
}

void RouteAIGroup::CheckPath() {
    if (WaypointsLeft() <= 0) return;
    engine::Vector2 d = path[static_cast<size_t>(currentWaypoint)] - transform().GetPosition();
    if (d.Magnitude() < nextWaypointDistance) ++currentWaypoint;
}

engine::Vector2 RouteAIGroup::GetPathDotDir() const {
    if (WaypointsLeft() <= 0) return {1.0f, 1.0f};
    return path[static_cast<size_t>(currentWaypoint)] - transform().GetPosition();
}

}  // namespace game
