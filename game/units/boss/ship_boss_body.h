#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "game/units/boss/boss_body.h"

namespace game {

class AbstractMoveModule;
class RotateModule;
class TurretModule;

/// The ship boss: a flagship driven like a tank (no drift, no side steering) whose cannons under
/// "cannons" all fire a "Bullet" of the boss's Damage at every volley, aimed by a turret module.
class ShipBossBody : public BossBody {
public:
    ShipBossBody();
    ~ShipBossBody() override;

    /// Hull turn rate (see RotateModule).
    float RotationSpeed = 1.0f;
    /// The fire points of every cannon, gathered at the first frame.
    std::vector<engine::Ref<engine::GameObject>> firepoints;
    std::unique_ptr<RotateModule> rotateModule;
    std::unique_ptr<AbstractMoveModule> movementModule;
    std::unique_ptr<TurretModule> turretModule;

    const AbstractPoolDict& GetDict() const override;
    /// The turret module turns every cannon towards the target.
    void RotateGuns(engine::GameObject* target) override;

    const char* TypeName() const override { return "ShipBossBody"; }
    static void Describe(engine::TypeDescriptor<ShipBossBody>& d);

protected:
    void FireGuns() override;
    void SetUpKind() override;

private:
    std::vector<engine::GameObject*> volley;  // kept, so a volley does not allocate
};

}  // namespace game
