#pragma once

#include <functional>

#include "engine/reflect/reflect_fwd.h"
#include "game/runtime/abstract_listener.h"

namespace game {

/// Reloads the chest slots when the game comes back into focus, so their timers count the time
/// spent away.
class GameUnfocusListener : public AbstractListener {
public:
    /// Reloads the chests record from its save file; empty until the chest slots exist. Whoever
    /// fills it skips the reload while no holder of synchronizers is live.
    static std::function<void()> ReloadChests;
    /// Not consulted.
    bool previousFocus = true;

    void OnGameFocus(bool currentFocus);

    void Awake() override;
    const char* TypeName() const override { return "GameUnfocusListener"; }
    static void Describe(engine::TypeDescriptor<GameUnfocusListener>& d);
};

}  // namespace game
