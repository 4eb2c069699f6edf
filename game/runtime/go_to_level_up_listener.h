#pragma once

#include <functional>
#include <string>

#include "engine/reflect/reflect_fwd.h"
#include "game/runtime/abstract_listener.h"

namespace game {

/// Sends the player to the level-up room when the main menu is reached after the player's level
/// rose, and makes sure game time runs after every scene change. Lives on a persistent object, so
/// it compares the level read before a battle with the level on the return.
class GoToLevelUpListener : public AbstractListener {
public:
    /// Opens the level-up room (the one-play scene's switch); empty while that room is absent.
    static std::function<void()> OpenLevelUpRoom;
    /// The player's level from the progress record; filled by the game when it starts (without it
    /// the level reads as unchanged).
    static int (*ReadPlayerLevel)();
    /// Lets game time run again after a scene change; filled by the game when it starts.
    static void (*RunGameTime)();
    /// The player's level when last read.
    int previousLevel = 1;

    void OnSceneChanged(const std::string& sceneName);

    void Awake() override;
    const char* TypeName() const override { return "GoToLevelUpListener"; }
    static void Describe(engine::TypeDescriptor<GoToLevelUpListener>& d);
};

}  // namespace game
