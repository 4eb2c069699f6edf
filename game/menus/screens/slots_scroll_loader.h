#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class Template;
}

namespace game {

class Chest;

/// The chest slots of the main menu: one tile per slot of the queue, filled in queue order.
class SlotsScrollLoader : public engine::Component {
public:
    std::shared_ptr<engine::Template> SlotItem;
    /// The queued chests, in queue order.
    std::vector<std::shared_ptr<Chest>> chests;
    /// Canvas units between the centres of two tiles.
    float spacing = 170.0f;

    void LoadSlots(int amount);

    void Start() override;
    const char* TypeName() const override { return "SlotsScrollLoader"; }
    static void Describe(engine::TypeDescriptor<SlotsScrollLoader>& d);
};

}  // namespace game
