#include "game/units/obstacles/vehicle_spawner.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/template.h"
#include "engine/scene/game_object.h"
#include "game/runtime/spawn_template.h"

namespace game {

void VehicleSpawner::Start() {
    SpawnVehicle();
    StartCoroutine(SpawnLoop());
}

engine::GameObject* VehicleSpawner::SpawnVehicle() {
    engine::GameObject* made = SpawnTemplate(vehicle, nullptr);
    if (!made) return nullptr;
    made->transform.SetPosition(transform().GetPosition());
    // The first vehicle is turned like the rest: unturned it would leave along the world's up
    // axis, off its track.
    made->transform.SetRotation(rotationZ);
    return made;
}

engine::Routine VehicleSpawner::SpawnLoop() {
    for (;;) {
        co_await engine::WaitForSeconds(timeOffset);
        SpawnVehicle();
    }
}

void VehicleSpawner::Describe(engine::TypeDescriptor<VehicleSpawner>& d) {
    d.Field("vehicle", &VehicleSpawner::vehicle);
    d.Field("timeOffset", &VehicleSpawner::timeOffset);
    d.Field("rotationZ", &VehicleSpawner::rotationZ);
}

REGISTER_COMPONENT(VehicleSpawner);

}  // namespace game
