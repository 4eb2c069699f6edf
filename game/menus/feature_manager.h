#pragma once

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "game/units/feature_type.h"

namespace engine {
class GameObject;
}

namespace game {

/// The feature icon of a card: one of six icon objects is shown.
class FeatureManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> featureDefault;
    engine::Ref<engine::GameObject> featureHighSpeed;
    engine::Ref<engine::GameObject> featureExplosive;
    engine::Ref<engine::GameObject> featureThickArmor;
    engine::Ref<engine::GameObject> featureFastAttack;
    engine::Ref<engine::GameObject> featureAccuracy;

    /// Hides all six, then shows the one for t.
    void SetIconActive(FeatureType t);
    void DeactivateAll();

    const char* TypeName() const override { return "FeatureManager"; }
    static void Describe(engine::TypeDescriptor<FeatureManager>& d);
};

}  // namespace game
