#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "game/persistence/achievement_event.h"
#include "game/runtime/game_enums.h"
#include "game/runtime/game_type.h"

namespace game {

/// The hub of the achievement events. Each event reaches the achievement definitions bound to it
/// by name (their listensTo) and then saves the progress. While it lives it fills the game's
/// announcement slots (coins, kills, bosses, battle results, chests, card upgrades, trains), so
/// every event is raised where it happens; without it nothing is counted. The first live one wins.
class AchievementSystem : public engine::Component {
public:
    template <class... T>
    using Event = Varnok::AchievementSystem::AchievementEvent<T...>;

    static AchievementSystem* Instance;
    /// Logs a line for every listener that counted.
    bool debug = true;

    Event<int> OnCoinsCollected;
    Event<int> OnCoinsSpent;
    Event<int> OnGemsCollected;
    Event<int> OnGemsSpent;
    Event<int> OnExpCollected;
    Event<> OnChestOpened;
    Event<> OnCardUpgraded;
    Event<float> OnDamageGet;
    Event<> OnPlayerKilled;
    Event<> OnEnemyKilled;
    Event<> OnBossKilled;
    Event<> KilledByTrain;
    Event<GameType> OnGameStarted;
    Event<GameType> OnGameWinned;
    Event<GameType> OnGameLost;
    Event<> CampaignLevelCompleted;
    Event<> Level50Completed;
    Event<> Level100Completed;
    Event<GameMode> OnGameModePlayed;
    Event<PlayerMode> OnPlayerModePlayed;

    /// The argument kind of a named event ("Empty", "int", "float", "GameType", "GameMode",
    /// "PlayerMode"); none for a name that is no event.
    static const char* ArgumentKindOf(const std::string& eventName);
    /// Every event name, in declaration order.
    static std::vector<std::string> EventNames();

    /// A danger zone (a train) destroyed a player's unit; the battlefield calls this.
    static void RaiseKilledByTrain();

    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "AchievementSystem"; }
    static void Describe(engine::TypeDescriptor<AchievementSystem>& d);

private:
    void BindDefinitions();
    void InstallSlots();
    std::vector<std::function<void()>> restoreSlots;
};

}  // namespace game
