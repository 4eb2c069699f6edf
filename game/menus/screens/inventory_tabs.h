#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
}

namespace game {

/// The inventory's minigame tabs: tab i shows row i and hides the others. It opens on the
/// minigame last chosen on the main menu.
class InventoryTabs : public engine::Component {
public:
    /// Buttons, in the order of the rows (authored).
    std::vector<engine::Ref<engine::GameObject>> tabs;
    std::vector<engine::Ref<engine::GameObject>> rows;
    engine::Color selectedColor{0.78f, 0.6f, 0.25f, 1.0f};
    engine::Color idleColor{0.4f, 0.43f, 0.4f, 1.0f};

    void Show(int index);
    int Shown() const { return shown; }

    void Start() override;
    const char* TypeName() const override { return "InventoryTabs"; }
    static void Describe(engine::TypeDescriptor<InventoryTabs>& d);

private:
    int shown = -1;
};

}  // namespace game
