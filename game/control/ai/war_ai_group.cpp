#include "game/control/ai/war_ai_group.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/pathfinding/ai_destination_setter.h"
#include "engine/pathfinding/path.h"
#include "engine/pathfinding/seeker.h"
#include "engine/physics/physics_2d.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "game/control/abstract_rotator.h"
#include "game/control/target_watching_module.h"
#include "game/units/unit_body.h"

namespace game {

WarAIGroup::WarAIGroup() {
    path.reserve(64);  // room for most routes up front, not when the first one arrives mid-battle
}
WarAIGroup::~WarAIGroup() = default;

void WarAIGroup::Describe(engine::TypeDescriptor<WarAIGroup>& d) {
    d.Base<AICore>();
    d.Field("nextWaypointDistance", &WarAIGroup::nextWaypointDistance);
}

void WarAIGroup::StartUp() {
    engine::GameObject* unit = gameObject();
    seeker = unit->GetComponent<engine::Seeker>();
    // A unit template without a route requester would leave the soldier walking blindly forever.
    if (!seeker) seeker = unit->AddComponent<engine::Seeker>();
    destinationSetter = unit->GetComponent<engine::AIDestinationSetter>();
    if (checkData) TakeData();
    // The line-of-fire rays start inside the unit's own collider; they must not report it.
    engine::Physics2D::queriesStartInColliders = false;
    targetWatchingModule =
        std::make_unique<TargetWatchingModule>(attackDistance, maxAttackAngle, WatchedTeams());
    AICore::StartUp();
}

std::vector<int> WarAIGroup::WatchedTeams() const {
    if (checkData) {
        if (const UnitBody* body = GetUnitBody()) return body->OpponentTeamsNumbers;
        return {};
    }
    return {1, 2};
}

engine::GameObject* WarAIGroup::FindTarget() {
    AICore::FindTarget();
    if (HasTarget()) {
        if (destinationSetter) destinationSetter->target = target.Get();
        GeneratePath(RouteGoal(*target.Get()));
    }
    return target.Get();
}

std::shared_ptr<engine::Path> WarAIGroup::GeneratePath(engine::Vector2 pos) {
    engine::Seeker* s = seeker.Get();
    if (!s) return nullptr;
    engine::Ref<WarAIGroup> self(this);
    return s->StartPath(transform().GetPosition(), pos, [self](const engine::Path& p) {
        if (WarAIGroup* me = self.Get()) me->OnPathGenerated(p);
    });
}

void WarAIGroup::OnPathGenerated(const engine::Path& p) {
    if (p.error) return;
    path.assign(p.vectorPath.begin(), p.vectorPath.end());
    currentWaypoint = 0;
}

int WarAIGroup::WaypointsLeft() const { return std::max(0, static_cast<int>(path.size()) - currentWaypoint); }

void WarAIGroup::CheckPath() {
    if (WaypointsLeft() <= 0) return;
    engine::Vector2 d = path[static_cast<size_t>(currentWaypoint)] - transform().GetPosition();
    if (d.Magnitude() < nextWaypointDistance) ++currentWaypoint;
}

engine::Vector2 WarAIGroup::GetPathDotDir() const {
    if (WaypointsLeft() <= 0) return {1.0f, 1.0f};
    return path[static_cast<size_t>(currentWaypoint)] - transform().GetPosition();
}

void WarAIGroup::RotateTowardsPath() {
    // Turns the unit's node straight at the next waypoint with the group's own turn rate.
    engine::Vector2 d = AbstractRotator::NormalizeDirection(GetPathDotDir());
    if (d.x == 0.0f && d.y == 0.0f) return;
    float wanted = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg - 90.0f;
    float now = transform().GetRotation();
    float step = engine::Mathf::DeltaAngle(now, wanted);
    float most = RotationSpeed() * engine::Mathf::Rad2Deg * engine::Time::fixedDeltaTime;
    transform().SetRotation(now + std::clamp(step, -most, most));
}

}  // namespace game
