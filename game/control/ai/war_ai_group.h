#pragma once

#include "game/control/ai/route_ai_group.h"

namespace game {

/// The computer soldiers' route machinery, without a body of its own: the shared route steps and
/// a turn straight at the next waypoint. SoldierAIGroup binds it to a soldier.
class WarAIGroup : public RouteAIGroup {
public:
    /// The unit's turn rate.
    virtual float RotationSpeed() const = 0;
    /// A steering variant that turns towards the next waypoint; no driver calls it.
    virtual void RotateTowardsPath();

    static void Describe(engine::TypeDescriptor<WarAIGroup>& d);
};

}  // namespace game
