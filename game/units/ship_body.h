#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "game/units/health_state.h"
#include "game/units/unit_body.h"

namespace engine {
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

namespace game {

class AbstractMoveModule;
class AbstractRotator;
class MultigunShootModule;
class SailManager;
class Ship;
class TurretModule;

/// The body of a ship: pushed by a force so it drifts, fires a broadside from every cannon at
/// once, shows damage on hull and sails in three stages and leaves a wreck on the water.
class ShipBody : public UnitBody {
public:
    ShipBody();
    ~ShipBody() override;

    /// The private copy of the definition.
    std::shared_ptr<Ship> ShipData;
    /// Wake trails; the trail renderers on the ship when none are authored.
    std::vector<engine::Ref<engine::TrailRenderer>> waveTrails;
    /// The fire points of every cannon, gathered at the first frame.
    std::vector<engine::Ref<engine::GameObject>> firepoints;
    /// The hull sprite.
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<SailManager> sailManager;
    std::unique_ptr<AbstractMoveModule> movementModule;
    std::unique_ptr<AbstractRotator> rotateModule;
    /// Aims every cannon.
    std::unique_ptr<TurretModule> turretModule;
    /// Fires from every fire point; none when the ship has no cannon.
    std::unique_ptr<MultigunShootModule> shootModule;
    HealthState state = HealthState::High;

    /// Cannon turning speed of player-driven ships.
    static constexpr float PlayerCannonSpeed = 50.0f;

    Unit* GetUnitData() const override;
    void SetUnitData(std::shared_ptr<Unit> data) override;
    const AbstractPoolDict& GetDict() const override;

    /// Shows or hides every wake trail.
    void SetTrails(bool state);
    /// Shows the hull and sails of st; nothing when st is the current look.
    void SetHealthState(HealthState st);
    /// Leaves the wreck ("Skeleton") where the ship is, owned by the battle manager.
    engine::GameObject* ExplodeShip();
    /// The health against which the damage look is measured: the copy's HP at the first frame
    /// (a computer ship's rescaled health looks whole), or more after a full-health pick-up.
    float FullHP() const { return fullHP; }

    void Start() override;
    const char* TypeName() const override { return "ShipBody"; }
    static void Describe(engine::TypeDescriptor<ShipBody>& d);

protected:
    /// The broadside: every cannon at once.
    ShootModule* Gun() const override;
    /// A full-health pick-up may raise the health the damage look is measured against.
    void OnHealthRestored() override;
    /// Also shows the damage look; a sunk ship leaves its wreck.
    void DeathCheck(int shooterID) override;

private:
    void GatherCannons();
    float fullHP = 0.0f;
};

}  // namespace game
