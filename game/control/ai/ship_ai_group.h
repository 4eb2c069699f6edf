#pragma once

#include "engine/core/object.h"
#include "game/control/ai/route_ai_group.h"

namespace engine {
class GameObject;
}

namespace game {

class AbstractMoveModule;
class AbstractRotator;
class Ship;
class ShipBody;

/// The computer ships' common machinery: the shared route steps with the ship's own target
/// search, sailing and rescaling ranges, and the broadside decision the difficulty drivers share
/// (they differ in reach, aiming and fire test).
class ShipAIGroup : public RouteAIGroup {
public:
    ShipAIGroup();
    ~ShipAIGroup() override;

    /// The driven body, set by the factory.
    engine::Ref<ShipBody> Body;
    /// The body's own copy of the definition, taken at start-up; the body owns it.
    Ship* Data = nullptr;

    UnitBody* GetUnitBody() const override;
    void SetUnitBody(UnitBody* body) override;

    /// The target becomes the search's result even when it found none (the ship then idles until
    /// the next search); a route is asked towards a found one.
    engine::GameObject* FindTarget() override;
    /// Red ships lose health and damage; every ship's turn rate, speed, reload time and search
    /// delay are drawn afresh below their values.
    void RandomStatsSetting() override;
    /// The body's cannons turn one step towards t.
    void RotateCannonTowards(const engine::GameObject* t);

    static void Describe(engine::TypeDescriptor<ShipAIGroup>& d);

protected:
    /// How a difficulty driver fights once the shared scheme is applied.
    struct Style {
        /// Turn the cannons every step, not only in range.
        bool aimAlways = false;
        /// Fire only with the bow within the facing limit (SeeEnemyInRange), not on a clear ray.
        bool needFacing = false;
        /// Fire when the test passes (the easy ship's decision of the second).
        bool mayFire = true;
        /// Squared distance under which a loaded ship stops to face rather than sail on.
        float faceCloserSqr = 4.0f;
    };

    void TakeData() override;
    /// One physics step of the shared scheme.
    void Engage(const Style& style);
    /// Bow towards the next waypoint, then full force forward.
    void SailRoute(AbstractRotator* rotator, AbstractMoveModule* mover);
    void SailRoute();
    /// Turns the gun side (the right side with side gunfire, else the bow) to the target, no drive.
    void BringGunsToBear();
};

}  // namespace game
