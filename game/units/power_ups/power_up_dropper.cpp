#include "game/units/power_ups/power_up_dropper.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/runtime/ranger.h"
#include "game/runtime/resources_manager.h"
#include "game/runtime/spawn_template.h"
#include "game/units/power_ups/power_up.h"
#include "game/units/unit_hooks.h"

namespace game {

void PowerUpDropper::Update() {
    const float dt = engine::Time::deltaTime;
    transform().Translate(transform().Up() * (speed * dt));
    if (destroyStarted) return;

    engine::Vector2 position = transform().GetPosition();
    engine::Vector2 toDrop = dropPlace - position;
    // Facing is the local up axis, so the wanted rotation is the direction's angle less 90.
    float wanted = std::atan2(toDrop.y, toDrop.x) * engine::Mathf::Rad2Deg - 90.0f;
    float current = transform().GetRotation();
    float t = engine::Mathf::Clamp01(dt * 10.0f);
    transform().SetRotation(current + engine::Mathf::DeltaAngle(current, wanted) * t);

    dist = toDrop.x * toDrop.x + toDrop.y * toDrop.y;
    if (dist < DropDistance) {
        Drop();
        StartCoroutine(RemoveAfterLifetime());
        destroyStarted = true;
    }
}

engine::GameObject* PowerUpDropper::Drop() {
    ResourcesManager* resources = ResourcesManager::Instance();
    if (!resources || !resources->PowerUpObject) return nullptr;
    engine::GameObject* dropped = SpawnTemplate(resources->PowerUpObject, nullptr);
    if (!dropped) return nullptr;
    dropped->transform.SetPosition(transform().GetPosition());
    dropped->transform.SetRotation(float(engine::Random::Range(0, 359)));
    engine::Vector2 scale;
    if (UnitHooks::PowerUpScale && UnitHooks::PowerUpScale(scale)) dropped->transform.localScale = scale;
    static constexpr PowerType kinds[] = {PowerType::FullHP, PowerType::DoubleDamage};
    PowerType type = Varnok::Ranger::Choose(std::span<const PowerType>(kinds));
    if (auto* power = dropped->GetComponent<PowerUp>()) power->Setup(resources->TankPowerUpSprite, type);
    return dropped;
}

engine::Routine PowerUpDropper::RemoveAfterLifetime() {
    destroyStarted = true;
    co_await engine::WaitForSeconds(lifetime);
    if (auto* world = engine::Engine::Current()) world->Destroy(gameObject());
}

void PowerUpDropper::Describe(engine::TypeDescriptor<PowerUpDropper>& d) {
    d.Field("speed", &PowerUpDropper::speed);
    d.Field("lifetime", &PowerUpDropper::lifetime);
    d.Field("dropPlace", &PowerUpDropper::dropPlace);
}

REGISTER_COMPONENT(PowerUpDropper);

}  // namespace game
