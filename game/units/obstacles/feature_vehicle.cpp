/*
 * Moves an object along its local up axis each frame, while a coroutine begun in Start waits out
 * the lifetime and then destroys the object.
 */
#include "game/units/obstacles/feature_vehicle.h"

#include "engine/core/time.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace game {

void FeatureVehicle::Start() { StartCoroutine(RemoveAfterLifetime()); }

// Scaled by the frame time, so a speed of 3 covers 3 units per second at any frame rate.
void FeatureVehicle::Update() { transform().Translate(transform().Up() * (speed * engine::Time::deltaTime)); }

engine::Routine FeatureVehicle::RemoveAfterLifetime() {
    co_await engine::WaitForSeconds(lifetime);
    if (auto* world = engine::Engine::Current()) world->Destroy(gameObject());
}

void FeatureVehicle::Describe(engine::TypeDescriptor<FeatureVehicle>& d) {
    d.Field("speed", &FeatureVehicle::speed);
    d.Field("lifetime", &FeatureVehicle::lifetime);
}

REGISTER_COMPONENT(FeatureVehicle);

}  // namespace game
