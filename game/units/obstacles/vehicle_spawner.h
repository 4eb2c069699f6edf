#pragma once

#include <memory>

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace game {

/// Sends a vehicle (a train) from its own position every `timeOffset` seconds for as long as it
/// exists, the first one at once.
class VehicleSpawner : public engine::Component {
public:
    /// The vehicle to copy.
    std::shared_ptr<engine::Template> vehicle;
    /// Seconds of game time between two vehicles.
    float timeOffset = 20.0f;
    /// Degrees in the battlefield plane every vehicle is turned to; it moves along its facing.
    float rotationZ = 0.0f;

    /// A vehicle at the spawner turned to rotationZ, as a scene root; none without a template.
    engine::GameObject* SpawnVehicle();

    void Start() override;
    const char* TypeName() const override { return "VehicleSpawner"; }
    static void Describe(engine::TypeDescriptor<VehicleSpawner>& d);

private:
    engine::Routine SpawnLoop();
};

}  // namespace game
