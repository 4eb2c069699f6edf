#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "game/runtime/game_enums.h"

namespace engine {
class GameObject;
}

namespace game {

/// The battle's links to systems that live outside its rules: the global battle canvas, the pause
/// manager, the boss alert and the achievement system. Each system fills its slots when its
/// instance comes alive and clears them when it goes; an empty slot means the system is absent,
/// and the battle then skips that work.
struct BattleHooks {
    // Global battle canvas.
    static std::function<void(const std::string& label)> ShowLevelLabel;
    static std::function<void(int level)> ShowStageGroup;
    static std::function<void()> ShowRespawnPanel;
    /// Shows the end menu, hides the pause buttons and stops game time.
    static std::function<void()> EndBattle;
    // Pause manager.
    static std::function<void()> ResumeGame;
    // Boss alert animation.
    static std::function<void()> AnimateBossAlert;
    // Achievement events.
    static std::function<void()> OnEnemyKilled;
    static std::function<void(float damage)> OnDamageGet;
    static std::function<void()> OnPlayerKilled;
    /// A train ran over a player's unit.
    static std::function<void()> KilledByTrain;
    static std::function<void(PlayerMode mode)> OnPlayerModePlayed;
    static std::function<void()> Level50Completed;
    static std::function<void()> Level100Completed;

    /// Empties every slot.
    static void Clear();
};

}  // namespace game
