#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "game/units/boss/boss_body.h"

namespace game {

class AbstractMoveModule;
class RotateModule;
class TankCannonBody;

/// The tank boss: a hull driven like a tank's and several turret guns, each firing its own
/// "Bullet" with its own damage at every volley.
class TankBossBody : public BossBody {
public:
    TankBossBody();
    ~TankBossBody() override;

    /// Hull turn rate (see RotateModule).
    float RotationSpeed = 1.0f;
    /// The guns, authored on the template; when none are listed every TankCannonBody below the
    /// boss is taken, in tree order.
    std::vector<engine::Ref<TankCannonBody>> cannons;
    std::unique_ptr<RotateModule> rotateModule;
    std::unique_ptr<AbstractMoveModule> movementModule;

    const AbstractPoolDict& GetDict() const override;
    /// Every gun turns towards the target with its own aiming.
    void RotateGuns(engine::GameObject* target) override;

    const char* TypeName() const override { return "TankBossBody"; }
    static void Describe(engine::TypeDescriptor<TankBossBody>& d);

protected:
    void FireGuns() override;
    void SetUpKind() override;
};

}  // namespace game
