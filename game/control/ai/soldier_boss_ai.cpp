#include "game/control/ai/soldier_boss_ai.h"

#include "engine/core/random.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "game/control/abstract_move_module.h"
#include "game/control/rotate_module.h"
#include "game/units/boss/soldier_boss_body.h"

namespace game {

namespace {
constexpr float SoldierBossAttackDistance = 8.0f;
constexpr float SoldierBossDetectionDelay = 2.0f;
// The boss area, in world coordinates; boss maps are laid out around it.
constexpr int SoldierBossAreaMinX = 8, SoldierBossAreaMaxX = 18;  // upper ends excluded
constexpr int SoldierBossAreaMinY = -4, SoldierBossAreaMaxY = 4;
}  // namespace

void SoldierBossAI::Describe(engine::TypeDescriptor<SoldierBossAI>& d) {
    d.Base<SoldierAIGroup>();
    d.Field("Body", &SoldierBossAI::Body);
    d.Field("OpponentTeamsNumbers", &SoldierBossAI::OpponentTeamsNumbers);
}
REGISTER_COMPONENT(SoldierBossAI);

UnitBody* SoldierBossAI::GetUnitBody() const { return Body.Get(); }

void SoldierBossAI::SetUnitBody(UnitBody* body) { Body = dynamic_cast<SoldierBossBody*>(body); }

void SoldierBossAI::StartUp() {
    checkData = false;
    attackDistance = SoldierBossAttackDistance;
    targetDetectionDelay = SoldierBossDetectionDelay;
    StartCoroutine(RandomRoute());
    SoldierAIGroup::StartUp();
}

engine::GameObject* SoldierBossAI::FindTarget() { return AICore::FindTarget(); }

void SoldierBossAI::GenerateRandomPath() {
    int x = engine::Random::Range(SoldierBossAreaMinX, SoldierBossAreaMaxX);
    int y = engine::Random::Range(SoldierBossAreaMinY, SoldierBossAreaMaxY);
    GeneratePath({static_cast<float>(x), static_cast<float>(y)});
}

engine::Routine SoldierBossAI::RandomRoute() {
    for (;;) {
        co_await engine::WaitForSeconds(RoamInterval);
        GenerateRandomPath();
    }
}

void SoldierBossAI::Update() { CheckPath(); }

void SoldierBossAI::FixedUpdate() {
    SoldierBossBody* body = Body.Get();
    if (!HasTarget() || !body || body->IsDead()) return;
    engine::GameObject* t = target.Get();
    if (SqrDistanceTo(t) <= attackDistance * attackDistance) {
        if (body->rotateModule) body->rotateModule->RotateTowards(t, 0.0f);
        body->Shoot();
    } else if (body->rotateModule) {
        body->rotateModule->rotate(GetPathDotDir());
    }
    if (body->movementModule) body->movementModule->Move();
}

}  // namespace game
