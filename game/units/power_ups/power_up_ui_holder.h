#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "game/units/power_type.h"

namespace engine {
class GameObject;
}

namespace game {

class PowerUpUIItem;

/// A player view's power-up bar: one authored icon per power-up type under `content`, hidden
/// until a pick-up of its type shows it and fills it over the effect's duration.
class PowerUpUIHolder : public engine::Component {
public:
    /// The icons counting down now, in the order they were shown.
    std::vector<engine::Ref<PowerUpUIItem>> activePowers;
    /// Every icon found under `content`.
    std::vector<engine::Ref<PowerUpUIItem>> allPowers;
    /// The object whose children are the icons; the holder's own object when not set.
    engine::Ref<engine::GameObject> content;

    /// Shows the first icon of that type and starts (or restarts) its fill over duration seconds.
    void Add(PowerType power, float duration);
    /// Hides the icon and takes it out of the active list.
    void Remove(PowerUpUIItem* p);

    void Start() override;
    const char* TypeName() const override { return "PowerUpUIHolder"; }
    static void Describe(engine::TypeDescriptor<PowerUpUIHolder>& d);

private:
    /// Finds the icons once, at the first frame or at the first pick-up if that comes sooner.
    void Collect();
    bool collected = false;
};

}  // namespace game
