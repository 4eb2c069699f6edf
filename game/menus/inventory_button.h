#pragma once

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
}

namespace game {

/// The main menu's inventory button: its marker says that some card can be upgraded.
class InventoryButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> notification;

    void Start() override;
    const char* TypeName() const override { return "InventoryButton"; }
    static void Describe(engine::TypeDescriptor<InventoryButton>& d);
};

}  // namespace game
