#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
}

namespace game {

/// A canvas that follows its unit in position only: before its first frame it leaves its parent
/// for the scene root, then every frame it stands at the parent's position plus its offset,
/// without taking over the unit's rotation or scale.
class PrivateCanvas : public engine::Component {
public:
    /// The offset from the parent, as it was placed under it (world units).
    engine::Vector2 localPos;
    engine::Ref<engine::GameObject> parent;

    void Start() override;
    void Update() override;
    const char* TypeName() const override { return "PrivateCanvas"; }
    static void Describe(engine::TypeDescriptor<PrivateCanvas>& d);
};

}  // namespace game
