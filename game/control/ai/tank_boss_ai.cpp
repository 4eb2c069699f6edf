#include "game/control/ai/tank_boss_ai.h"

#include "engine/core/random.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "game/control/abstract_move_module.h"
#include "game/control/rotate_module.h"
#include "game/units/boss/tank_boss_body.h"

namespace game {

namespace {
constexpr float BossAttackDistance = 10.0f;
constexpr float BossDetectionDelay = 2.0f;
// The boss area, in world coordinates; boss maps are laid out around it.
constexpr int AreaMinX = 8, AreaMaxX = 18;  // upper ends excluded
constexpr int AreaMinY = -4, AreaMaxY = 4;
}  // namespace

void TankBossAI::Describe(engine::TypeDescriptor<TankBossAI>& d) {
    d.Base<TankAIGroup>();
    d.Field("Body", &TankBossAI::Body);
    d.Field("OpponentTeamsNumbers", &TankBossAI::OpponentTeamsNumbers);
}
REGISTER_COMPONENT(TankBossAI);

UnitBody* TankBossAI::GetUnitBody() const { return Body.Get(); }

void TankBossAI::SetUnitBody(UnitBody* body) { Body = dynamic_cast<TankBossBody*>(body); }

void TankBossAI::StartUp() {
    checkData = false;
    attackDistance = BossAttackDistance;
    targetDetectionDelay = BossDetectionDelay;
    StartCoroutine(RandomRoute());
    TankAIGroup::StartUp();
}

engine::GameObject* TankBossAI::FindTarget() { return AICore::FindTarget(); }

void TankBossAI::GenerateRandomPath() {
    int x = engine::Random::Range(AreaMinX, AreaMaxX);
    int y = engine::Random::Range(AreaMinY, AreaMaxY);
    GeneratePath({static_cast<float>(x), static_cast<float>(y)});
}

engine::Routine TankBossAI::RandomRoute() {
    for (;;) {
        co_await engine::WaitForSeconds(RoamInterval);
        GenerateRandomPath();
    }
}

void TankBossAI::Update() { CheckPath(); }

void TankBossAI::FixedUpdate() {
    TankBossBody* body = Body.Get();
    if (!HasTarget() || !body) return;
    engine::GameObject* t = target.Get();
    if (SqrDistanceTo(t) <= attackDistance * attackDistance) {
        body->RotateGuns(t);
        body->Shoot();
    }
    FollowRoute(body->rotateModule.get(), body->movementModule.get());
}

}  // namespace game
