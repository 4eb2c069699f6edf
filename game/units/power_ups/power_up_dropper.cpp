/*
 * Flies each carrier to its drop place and recycles carriers through one static list that they all
 * share. Take hands out a waiting carrier or builds one, Update steers it until it is close
 * enough, Drop spawns the power-up, and a timed routine ends in Leave, which hides the carrier in
 * the list again or destroys it. Remember must note a copy's starting state before the world
 * adopts it, because ResetFlight restores from those notes. Set the drop place after Take, since a
 * reused carrier comes back with the one it was made with.
 */
#include "game/units/power_ups/power_up_dropper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/instantiate.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/runtime/ranger.h"
#include "game/runtime/resources_manager.h"
#include "game/runtime/spawn_template.h"
#include "game/units/power_ups/power_up.h"
#include "game/units/unit_hooks.h"

namespace game {

// The list refers to carriers but the world owns them, so an entry can die while it waits and each
// reader checks for that. Pushes stop at MaxWaiting, so the reserved storage is not outgrown.
std::vector<engine::Ref<engine::GameObject>>& PowerUpDropper::Waiting() {
    static std::vector<engine::Ref<engine::GameObject>> waiting = [] {
        std::vector<engine::Ref<engine::GameObject>> list;
        list.reserve(MaxWaiting);
        return list;
    }();
    return waiting;
}

size_t PowerUpDropper::WaitingCount() {
    size_t n = 0;
    for (auto& ref : Waiting())
        if (engine::GameObject* o = ref.Get(); o && !o->IsDestroying()) ++n;
    return n;
}

engine::GameObject* PowerUpDropper::Take(const std::shared_ptr<engine::Template>& templ) {
    engine::Engine* world = engine::Engine::Current();
    if (!templ || !world) return nullptr;
    auto& waiting = Waiting();
    while (!waiting.empty()) {
        engine::GameObject* carrier = waiting.back().Get();
        waiting.pop_back();
        if (!carrier || carrier->IsDestroying()) continue;  // gone with its scene
        auto* dropper = carrier->GetComponent<PowerUpDropper>();
        if (!dropper || dropper->madeFrom != templ.get()) continue;
        dropper->ResetFlight();
        // A new carrier would update after everything already in the world; the drop draws
        // from the shared random source, so the reused one must too.
        world->MoveToBack(carrier);
        carrier->SetActive(true);
        return carrier;
    }
    // Noted before it wakes, while it is as the template made it.
    std::unique_ptr<engine::GameObject> made = engine::BuildDetached(*templ);
    if (!made) return nullptr;
    if (auto* dropper = made->GetComponent<PowerUpDropper>()) dropper->Remember(templ.get());
    return world->Adopt(std::move(made));
}

void PowerUpDropper::Prepare(const std::shared_ptr<engine::Template>& templ, size_t count) {
    engine::Engine* world = engine::Engine::Current();
    if (!templ || !world) return;
    count = std::min(count, MaxWaiting);
    auto& waiting = Waiting();
    std::erase_if(waiting, [](auto& ref) {
        engine::GameObject* o = ref.Get();
        return !o || o->IsDestroying();
    });
    // Dead entries were cleared above, so only live carriers count: with two waiting and a count
    // of 3 one is built, and a count of 9 was cut to 4.
    while (waiting.size() < count) {
        std::unique_ptr<engine::GameObject> made = engine::BuildDetached(*templ);
        if (!made) return;
        auto* dropper = made->GetComponent<PowerUpDropper>();
        if (!dropper) return;
        dropper->Remember(templ.get());
        // It waits asleep: it wakes, and joins the frame, when it first flies.
        made->SetActive(false);
        waiting.emplace_back(world->Adopt(std::move(made)));
    }
}

// The template pointer also marks the carrier as reusable: Leave destroys one that was never
// noted, and Take compares the pointer to match the template.
void PowerUpDropper::Remember(const engine::Template* templ) {
    madeFrom = templ;
    madePosition = transform().localPosition;
    madeRotation = transform().localRotation;
    madeScale = transform().localScale;
    madeDropPlace = dropPlace;
}

// Clearing destroyStarted lets Update steer and drop again. Take calls this before activating the
// carrier, so it does not wake where it last left.
void PowerUpDropper::ResetFlight() {
    transform().localPosition = madePosition;
    transform().localRotation = madeRotation;
    transform().localScale = madeScale;
    dropPlace = madeDropPlace;
    dist = 0.0f;
    destroyStarted = false;
}

void PowerUpDropper::Leave() {
    engine::GameObject* carrier = gameObject();
    auto& waiting = Waiting();
    std::erase_if(waiting, [](auto& ref) {
        engine::GameObject* o = ref.Get();
        return !o || o->IsDestroying();
    });
    // Only a carrier without a parent is kept, as the noted pose is local and would mean another
    // place under a parent.
    if (madeFrom && !carrier->GetParent() && waiting.size() < MaxWaiting) {
        carrier->SetActive(false);
        waiting.emplace_back(carrier);
        return;
    }
    if (auto* world = engine::Engine::Current()) world->Destroy(carrier);
}

void PowerUpDropper::Update() {
    const float dt = engine::Time::deltaTime;
    // This runs after the drop too, when the return below skips the steering and the course stays
    // straight.
    transform().Translate(transform().Up() * (speed * dt));
    if (destroyStarted) return;

    engine::Vector2 position = transform().GetPosition();
    engine::Vector2 toDrop = dropPlace - position;
    // Facing is the local up axis, so the wanted rotation is the direction's angle less 90.
    float wanted = std::atan2(toDrop.y, toDrop.x) * engine::Mathf::Rad2Deg - 90.0f;
    float current = transform().GetRotation();
    float t = engine::Mathf::Clamp01(dt * 10.0f);
    // Closes a share of the remaining angle, the shorter way round: at dt 0.02 t is 0.2, so 50
    // degrees off becomes 40. From dt 0.1 up it turns fully.
    transform().SetRotation(current + engine::Mathf::DeltaAngle(current, wanted) * t);

    dist = toDrop.x * toDrop.x + toDrop.y * toDrop.y;
    // Both sides are squared: an offset of (0.3, 0) gives 0.09 and drops, while (0.3, 0.2) gives
    // 0.13 and flies on. The removal is started even if Drop spawned nothing.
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
    // The template's own scale stays unless the hook is set and returns true.
    if (UnitHooks::PowerUpScale && UnitHooks::PowerUpScale(scale)) dropped->transform.localScale = scale;
    static constexpr PowerType kinds[] = {PowerType::FullHP, PowerType::DoubleDamage};
    PowerType type = Varnok::Ranger::Choose(std::span<const PowerType>(kinds));
    if (auto* power = dropped->GetComponent<PowerUp>()) power->Setup(resources->TankPowerUpSprite, type);
    return dropped;
}

engine::Routine PowerUpDropper::RemoveAfterLifetime() {
    destroyStarted = true;
    co_await engine::WaitForSeconds(lifetime);
    Leave();
}

void PowerUpDropper::Describe(engine::TypeDescriptor<PowerUpDropper>& d) {
    d.Field("speed", &PowerUpDropper::speed);
    d.Field("lifetime", &PowerUpDropper::lifetime);
    d.Field("dropPlace", &PowerUpDropper::dropPlace);
}

REGISTER_COMPONENT(PowerUpDropper);

}  // namespace game
