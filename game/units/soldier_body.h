#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/units/unit_body.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class AbstractMoveModule;
class AbstractRotator;
class SinglegunShootModule;
class Soldier;

/// The body of a soldier: no turret, the whole soldier turns towards its aim (by its scene node,
/// not by torque), its gun hangs on an authored fire point and its shoulders wear the team's
/// colour. Firing, reload, damage, death and pick-ups follow the tank's rules.
class SoldierBody : public UnitBody {
public:
    SoldierBody();
    ~SoldierBody() override;

    /// The private copy of the definition.
    std::shared_ptr<Soldier> _unit;
    /// The gun picture; the factory shows the definition's gun on it.
    engine::Ref<engine::SpriteRenderer> gun;
    /// Where projectiles leave the gun; authored on the template.
    engine::Ref<engine::GameObject> firepoint;
    /// The shoulder pictures, tinted in the team's colour.
    std::vector<engine::Ref<engine::SpriteRenderer>> shoulders;
    std::unique_ptr<AbstractMoveModule> movementModule;
    std::unique_ptr<AbstractRotator> rotateModule;
    /// Empty when the definition's ShootType has no gun: the soldier cannot fire.
    std::unique_ptr<SinglegunShootModule> shootModule;

    /// Turn rate of player-driven soldiers, whatever the definition says.
    static constexpr float PlayerRotateSpeed = 20.0f;

    Unit* GetUnitData() const override;
    void SetUnitData(std::shared_ptr<Unit> data) override;
    const AbstractPoolDict& GetDict() const override;

    /// Every shoulder picture takes the colour.
    void ColorShoulders(engine::Color color);

    void Start() override;
    const char* TypeName() const override { return "SoldierBody"; }
    static void Describe(engine::TypeDescriptor<SoldierBody>& d);

protected:
    ShootModule* Gun() const override;
};

}  // namespace game
