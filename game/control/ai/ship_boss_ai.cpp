#include "game/control/ai/ship_boss_ai.h"

#include "engine/core/random.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "game/control/abstract_move_module.h"
#include "game/control/rotate_module.h"
#include "game/units/boss/ship_boss_body.h"

namespace game {

namespace {
constexpr float ShipBossAttackDistance = 10.0f;
constexpr float ShipBossDetectionDelay = 2.0f;
// The boss area, in world coordinates; boss maps are laid out around it.
constexpr int ShipAreaMinX = 8, ShipAreaMaxX = 18;  // upper ends excluded
constexpr int ShipAreaMinY = -4, ShipAreaMaxY = 4;
}  // namespace

void ShipBossAI::Describe(engine::TypeDescriptor<ShipBossAI>& d) {
    d.Base<ShipAIGroup>();
    d.Field("Body", &ShipBossAI::Body);
    d.Field("OpponentTeamsNumbers", &ShipBossAI::OpponentTeamsNumbers);
}
REGISTER_COMPONENT(ShipBossAI);

UnitBody* ShipBossAI::GetUnitBody() const { return Body.Get(); }

void ShipBossAI::SetUnitBody(UnitBody* body) { Body = dynamic_cast<ShipBossBody*>(body); }

void ShipBossAI::StartUp() {
    checkData = false;
    attackDistance = ShipBossAttackDistance;
    targetDetectionDelay = ShipBossDetectionDelay;
    StartCoroutine(RandomRoute());
    ShipAIGroup::StartUp();
}

engine::GameObject* ShipBossAI::FindTarget() { return AICore::FindTarget(); }

void ShipBossAI::GenerateRandomPath() {
    int x = engine::Random::Range(ShipAreaMinX, ShipAreaMaxX);
    int y = engine::Random::Range(ShipAreaMinY, ShipAreaMaxY);
    GeneratePath({static_cast<float>(x), static_cast<float>(y)});
}

engine::Routine ShipBossAI::RandomRoute() {
    for (;;) {
        co_await engine::WaitForSeconds(RoamInterval);
        GenerateRandomPath();
    }
}

void ShipBossAI::Update() { CheckPath(); }

void ShipBossAI::FixedUpdate() {
    ShipBossBody* body = Body.Get();
    if (!HasTarget() || !body) return;
    engine::GameObject* t = target.Get();
    if (SqrDistanceTo(t) <= attackDistance * attackDistance) {
        body->RotateGuns(t);
        body->Shoot();
    }
    if (body->rotateModule) body->rotateModule->rotate(GetPathDotDir());
    if (body->movementModule) body->movementModule->Move();
}

}  // namespace game
