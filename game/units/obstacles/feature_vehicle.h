#pragma once

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace game {

/// A vehicle crossing the map on its own (a train): moves along its facing at a steady speed and
/// is removed after its lifetime.
class FeatureVehicle : public engine::Component {
public:
    /// World units per second.
    float speed = 1.0f;
    /// Seconds of game time from its first frame until it is removed.
    float lifetime = 1.0f;

    void Start() override;
    void Update() override;
    const char* TypeName() const override { return "FeatureVehicle"; }
    static void Describe(engine::TypeDescriptor<FeatureVehicle>& d);

private:
    engine::Routine RemoveAfterLifetime();
};

}  // namespace game
