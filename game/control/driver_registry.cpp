/*
 * Keeps a table of driver makers and attaches a driver to a unit from it. Attach tries the
 * registered maker, then the class name, then falls back to IdleControl.
 */
#include "game/control/driver_registry.h"

#include <map>
#include <utility>

#include "engine/reflect/component_registry.h"
#include "engine/scene/game_object.h"
#include "game/control/control_type.h"
#include "game/control/idle_control.h"

namespace game {
namespace {
std::map<std::pair<GameType, UnitControlType>, DriverRegistry::Maker>& makers() {
    // Built on first use, so makers can be registered during static initialisation in whatever
    // order the files run.
    static std::map<std::pair<GameType, UnitControlType>, DriverRegistry::Maker> m;
    return m;
}
}  // namespace

DriverRegistry::Maker DriverRegistry::Register(GameType kind, UnitControlType type, Maker maker) {
    Maker& slot = makers()[{kind, type}];
    Maker previous = std::move(slot);
    slot = std::move(maker);
    // An empty maker removes the entry; Attach would otherwise find it and call an empty function,
    // which throws.
    if (!slot) makers().erase({kind, type});
    return previous;
}

void DriverRegistry::Unregister(GameType kind, UnitControlType type) { makers().erase({kind, type}); }

ControlType* DriverRegistry::Attach(GameType kind, UnitControlType type, const std::string& className,
                                    engine::GameObject& unit) {
    auto it = makers().find({kind, type});
    // A maker that answers null does not end the search; the class name is tried next.
    if (it != makers().end())
        if (ControlType* driver = it->second(unit)) return driver;
    if (!className.empty())
        if (const auto* entry = engine::ComponentRegistry::Find(className)) {
            std::unique_ptr<engine::Component> made = entry->make();
            // The kind is checked before attaching, so a component that is no driver is destroyed
            // here and never reaches the unit.
            if (dynamic_cast<ControlType*>(made.get()))
                return static_cast<ControlType*>(unit.AddComponent(std::move(made)));
        }
    return unit.AddComponent<IdleControl>();
}

ScopedDriver::ScopedDriver(GameType kind_, UnitControlType type_, DriverRegistry::Maker maker)
    : kind(kind_), type(type_), previous(DriverRegistry::Register(kind_, type_, std::move(maker))) {}

// An empty previous maker erases the entry again. Overlapping scopes for the same pair must end in
// reverse order to restore the first maker.
ScopedDriver::~ScopedDriver() { DriverRegistry::Register(kind, type, std::move(previous)); }

}  // namespace game
