#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/runtime/game_type.h"
#include "game/runtime/unit_control_type.h"

namespace engine {
class GameObject;
}

namespace game {

class ControlType;

/// Where the factories get a unit's driver. The player-input and computer-player code registers
/// one maker per unit kind and driver kind; a kind without one gets its driver class by name from
/// the component registry (REGISTER_COMPONENT(TankEasyAI) alone is enough), and a unit whose
/// driver exists in neither gets an IdleControl so it still works, standing still.
class DriverRegistry {
public:
    /// Adds a driver component to the unit's scene object and returns it.
    using Maker = std::function<ControlType*(engine::GameObject& unit)>;

    /// Registers a maker; answers the previous one (empty if none), so tests can put it back.
    static Maker Register(GameType kind, UnitControlType type, Maker maker);
    template <class T>
    static Maker Register(GameType kind, UnitControlType type) {
        return Register(kind, type,
                        [](engine::GameObject& unit) -> ControlType* { return AddDriver<T>(unit); });
    }
    /// Removes the maker of a kind and driver kind.
    static void Unregister(GameType kind, UnitControlType type);

    /// Attaches the driver for the kind and driver kind; className is the driver class asked for
    /// by the factory's table ("TankHardAI"), looked up in the component registry when no maker
    /// is registered. Never none.
    static ControlType* Attach(GameType kind, UnitControlType type, const std::string& className,
                               engine::GameObject& unit);

private:
    template <class T>
    static ControlType* AddDriver(engine::GameObject& unit);
};

/// Registers a driver maker for the life of the object (tests, tools).
class ScopedDriver {
public:
    ScopedDriver(GameType kind, UnitControlType type, DriverRegistry::Maker maker);
    ~ScopedDriver();
    ScopedDriver(const ScopedDriver&) = delete;
    ScopedDriver& operator=(const ScopedDriver&) = delete;

private:
    GameType kind;
    UnitControlType type;
    DriverRegistry::Maker previous;
};

}  // namespace game

#include "engine/scene/game_object.h"

template <class T>
game::ControlType* game::DriverRegistry::AddDriver(engine::GameObject& unit) {
    return unit.AddComponent<T>();
}
