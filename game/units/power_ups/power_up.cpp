#include "game/units/power_ups/power_up.h"

#include <algorithm>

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

// The type is set first, so a missing sprite still gives a power-up of the right type, with its
// old picture.
void PowerUp::Setup(const std::shared_ptr<engine::Sprite>& sprite, PowerType t) {
    powerType = t;
    if (!sprite) return;
    if (auto* renderer = gameObject()->GetComponentInChildren<engine::SpriteRenderer>(true))
        renderer->sprite = engine::SpriteHandle::From(*sprite);
}

namespace {
std::vector<PowerUp*>& AwokenList() {
    static std::vector<PowerUp*> list;
    return list;
}
}  // namespace

const std::vector<PowerUp*>& PowerUp::Awoken() { return AwokenList(); }

PowerUp::~PowerUp() { Unlist(); }

void PowerUp::Awake() {
    // The world registers a component just before its Awake, so this list keeps the world's order.
    AwokenList().push_back(this);
    listed = true;
}

void PowerUp::Unlist() {
    if (!listed) return;
    listed = false;
    auto& list = AwokenList();
    list.erase(std::find(list.begin(), list.end(), this));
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
    // Any type but FullHP ends up in Set2XDamage, so a new PowerType needs a branch of its own
    // here.
    bool used = powerType == PowerType::FullHP ? body->SetMaxHealth() : body->Set2XDamage();
    if (!used) return;
    taken = true;
    BattlefieldTally::PowerUpsTaken += 1;
    if (auto* world = engine::Engine::Current()) world->Destroy(gameObject());
}

void PowerUp::OnDestroy() {
    Unlist();
    if (counted && UnitHooks::CountPowerUp) UnitHooks::CountPowerUp(-1);
    counted = false;
}

void PowerUp::Describe(engine::TypeDescriptor<PowerUp>& d) {
    d.Field("powerType", &PowerUp::powerType);
    d.Field("rotationSpeed", &PowerUp::rotationSpeed);
}

REGISTER_COMPONENT(PowerUp);

}  // namespace game
