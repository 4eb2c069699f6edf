#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/control/ai/route_ai_group.h"

namespace engine {
class GameObject;
}

namespace game {

class AbstractMoveModule;
class AbstractRotator;
class Tank;
class TankBody;

/// The computer tanks' common machinery: the shared route steps with the tank's own steering,
/// turret aiming and rescaling ranges.
class TankAIGroup : public RouteAIGroup {
public:
    TankAIGroup();
    ~TankAIGroup() override;

    /// The driven body, set by the factory.
    engine::Ref<TankBody> Body;
    /// The body's own copy of the definition, taken at start-up; the body owns it and both live
    /// and die with the unit.
    Tank* Data = nullptr;

    UnitBody* GetUnitBody() const override;
    void SetUnitBody(UnitBody* body) override;

    /// Health and damage (red team only), turn rate, speed, reload time and search delay, each
    /// drawn afresh from a range below the current value.
    void RandomStatsSetting() override;
    /// A steering variant that turns towards the next waypoint; no driver calls it.
    virtual void RotateTowardsPath();

    /// The body's turret turns one step towards t.
    void RotateCannonTowards(const engine::GameObject* t);

    static void Describe(engine::TypeDescriptor<TankAIGroup>& d);

protected:
    void TakeData() override;
    /// Steers along the route and drives at full speed.
    void FollowRoute(AbstractRotator* rotator, AbstractMoveModule* mover);
    /// Follows the route with the body's own modules.
    void FollowRoute();
    /// Turns the hull towards the target with an aim error, without driving.
    void FaceTarget(float calcError);
};

}  // namespace game
