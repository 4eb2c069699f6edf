#include "game/units/power_ups/power_up.h"

#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/sprite.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/units/battlefield_tally.h"
#include "game/units/unit_body.h"
#include "game/units/unit_enum_names.h"
#include "game/units/unit_hooks.h"

namespace game {

void PowerUp::Setup(const std::shared_ptr<engine::Sprite>& sprite, PowerType t) {
    powerType = t;
    if (!sprite) return;
    if (auto* renderer = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true))
        renderer->sprite = engine::SpriteHandle::From(*sprite);
}

void PowerUp::Start() {
    if (UnitHooks::CountPowerUp) UnitHooks::CountPowerUp(+1);
    counted = true;
}

void PowerUp::Update() { transform().Rotate(rotationSpeed * engine::Time::deltaTime); }

void PowerUp::OnTriggerEnter2D(engine::Collider2D* other) {
    // Two bodies may reach it in the same step: the first to accept it has it.
    if (taken || !other || !other->gameObject()) return;
    // A unit's collider may sit on a child of the body's object.
    UnitBody* body = other->gameObject()->GetComponentInParent<UnitBody>();
    if (!body || body->IsDead()) return;
    bool used = powerType == PowerType::FullHP ? body->SetMaxHealth() : body->Set2XDamage();
    if (!used) return;
    taken = true;
    BattlefieldTally::PowerUpsTaken += 1;
    if (auto* world = engine::Engine::Current()) world->Destroy(gameObject());
}

void PowerUp::OnDestroy() {
    if (counted && UnitHooks::CountPowerUp) UnitHooks::CountPowerUp(-1);
    counted = false;
}

void PowerUp::Describe(engine::TypeDescriptor<PowerUp>& d) {
    d.Field("powerType", &PowerUp::powerType);
    d.Field("rotationSpeed", &PowerUp::rotationSpeed);
}

REGISTER_COMPONENT(PowerUp);

}  // namespace game
