#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace game {

class UnitBody;

/// Base of every driver of a unit body (player input or computer player): a component on the
/// unit's scene object that commands the body each physics step through its modules and Shoot().
/// The body never commands its driver.
///
/// Drivers put their set-up in StartUp() (calling the base first), not in Start(): the body runs
/// its driver's start-up before building its own modules, so values a computer player rescales
/// on the definition copy reach those modules.
class ControlType : public engine::Component {
public:
    /// Team of the driven unit; 0 until set (computer players copy it from the body).
    int TeamNumber = 0;
    /// The unit's physics body, looked up in the start-up step.
    engine::Ref<engine::Rigidbody2D> rb;
    /// All colliders of the unit's scene object and its children, looked up in the start-up step.
    std::vector<engine::Ref<engine::Collider2D>> colliders;

    /// The driven body, kept by each concrete driver in a field of its own body kind.
    virtual UnitBody* GetUnitBody() const = 0;
    /// Casts to the driver's body kind; a body of another kind leaves the driver without one.
    virtual void SetUnitBody(UnitBody* body) = 0;

    /// True for the player drivers (PlayerInputCore and its kinds): bodies then use the player
    /// values for turn rates.
    virtual bool IsPlayerInput() const { return false; }

    bool IsAlly() const { return TeamNumber == 1; }
    bool IsEnemy() const { return TeamNumber == 2; }

    /// Runs StartUp() once; the engine's Start and the body's start-up both come here.
    void EnsureStartUp();
    bool HasStartedUp() const { return startedUp; }

    void Start() final { EnsureStartUp(); }

    static void Describe(engine::TypeDescriptor<ControlType>& d);

protected:
    /// The start-up step, once before the driver's first frame: looks up rb and colliders.
    virtual void StartUp();

private:
    bool startedUp = false;
};

}  // namespace game
