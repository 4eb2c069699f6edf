#pragma once

#include <memory>
#include <string>

#include "engine/reflect/reflect_fwd.h"
#include "engine/resources/asset.h"
#include "game/persistence/achievement_saveable.h"
#include "game/persistence/prize_type.h"
#include "game/runtime/game_enums.h"
#include "game/runtime/game_type.h"

namespace engine {
class Sprite;
}

namespace game {

class Unit;

/// A long-term goal (authored definition under "Achievements/", "$type": "Achievement"): it
/// listens to one achievement event, adds to its progress up to the goal, and pays its reward
/// once claimed.
class Achievement : public engine::Asset {
public:
    std::shared_ptr<engine::Sprite> Icon;
    /// Translation key in the "Achievement" group.
    std::string Name;
    std::string Description;
    /// The goal.
    float ProgressMax = 1.0f;
    /// Coins or gems paid on claiming.
    int Reward = 0;
    PrizeType rewardType = PrizeType::Coins;
    AchievementSaveable saveable;
    /// The achievement event it is bound to ("OnEnemyKilled"); the binding is authored data.
    std::string listensTo;

    virtual ~Achievement() = default;

    /// Listeners, one per argument kind: the int and float ones add their argument, the others 1;
    /// a reached goal stops listening.
    void Listener();
    void Listener(int a);
    void Listener(float a);
    void Listener(const Unit& a);
    void Listener(GameType a);
    virtual void Listener(GameMode a);
    virtual void Listener(PlayerMode a);

    bool IsAimReached() const { return saveable.CurrentProgress >= ProgressMax; }
    void SetMaxIfReached();
    /// Takes the saved progress.
    void UpdateData(const AchievementSaveable* saved);
    /// Pays a reached goal's reward and marks it claimed; saves the progress and achievements.
    void ClaimReward();

    /// The ID is the asset name; the binding must name an event of the right argument kind.
    void OnLoaded(engine::ReadContext& ctx) override;
    static void Describe(engine::TypeDescriptor<Achievement>& d);

protected:
    /// Steps 1 and 2 of every listener: false when the goal is reached; the debug line otherwise.
    bool Hears(const char* kind) const;
    void Add(float amount);
    /// The argument kind the definition's events must carry ("" for any but GameMode/PlayerMode).
    virtual const char* RequiredKind() const { return ""; }
};

/// Counts a GameMode event only for its own mode.
class GameModeAchievement : public Achievement {
public:
    GameMode gameMode = GameMode::Battle;
    void Listener(GameMode a) override;
    using Achievement::Listener;
    static void Describe(engine::TypeDescriptor<GameModeAchievement>& d);

protected:
    const char* RequiredKind() const override { return "GameMode"; }
};

/// Counts a PlayerMode event only for its own player mode.
class PlayerModeAchievement : public Achievement {
public:
    PlayerMode playerMode = PlayerMode::Single;
    void Listener(PlayerMode a) override;
    using Achievement::Listener;
    static void Describe(engine::TypeDescriptor<PlayerModeAchievement>& d);

protected:
    const char* RequiredKind() const override { return "PlayerMode"; }
};

}  // namespace game
