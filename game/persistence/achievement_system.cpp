/*
 * Carries game announcements to the achievement definitions that count them. A wrapped slot in
 * ProgressEvents, BattleHooks, BossBody or BattleStatsCounter first runs what it held before, then
 * raises the matching event on the live hub. The event's listener fetches the definitions and
 * calls those whose listensTo matches its name. Awake claims Instance, binds the listeners and
 * wraps the slots; OnDestroy unwraps them before giving Instance up.
 */
#include "game/persistence/achievement_system.h"

#include <cstring>

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "game/battle/battle_results.h"
#include "game/persistence/achievement.h"
#include "game/persistence/achievement_synchronizer.h"
#include "game/persistence/progress_events.h"
#include "game/persistence/synchronizers_base.h"
#include "game/runtime/battle_hooks.h"
#include "game/units/boss/boss_body.h"

namespace game {

AchievementSystem* AchievementSystem::Instance = nullptr;

void AchievementSystem::Describe(engine::TypeDescriptor<AchievementSystem>& d) {
    d.Field("debug", &AchievementSystem::debug);
}
REGISTER_COMPONENT(AchievementSystem);

namespace {

struct EventKind {
    const char* name;
    const char* kind;
};

// Rows follow the declaration order of the events, because EventNames hands them out as they
// stand. The second column must match the event's template argument, with "Empty" for an event
// that takes none. A new event needs a row here and a Bind call under the same name.
constexpr EventKind Kinds[] = {
    {"OnCoinsCollected", "int"},      {"OnCoinsSpent", "int"},
    {"OnGemsCollected", "int"},       {"OnGemsSpent", "int"},
    {"OnExpCollected", "int"},        {"OnChestOpened", "Empty"},
    {"OnCardUpgraded", "Empty"},      {"OnDamageGet", "float"},
    {"OnPlayerKilled", "Empty"},      {"OnEnemyKilled", "Empty"},
    {"OnBossKilled", "Empty"},        {"KilledByTrain", "Empty"},
    {"OnGameStarted", "GameType"},    {"OnGameWinned", "GameType"},
    {"OnGameLost", "GameType"},       {"CampaignLevelCompleted", "Empty"},
    {"Level50Completed", "Empty"},    {"Level100Completed", "Empty"},
    {"OnGameModePlayed", "GameMode"}, {"OnPlayerModePlayed", "PlayerMode"},
};

// The pointer leads into the synchronizer's own list and is null until both holder and
// synchronizer exist, so fetch it for each use and don't keep it.
const AchievementSynchronizer::Definitions* Definitions() {
    SynchronizersBase* holder = SynchronizersBase::Instance;
    return holder && holder->achievementSynchronizer ? &holder->achievementSynchronizer->achievementsArr
                                                     : nullptr;
}

/// The event reaches the definitions bound to it, looked up at each call: the definitions
/// belong to the synchronizer holder, which may come after this component.
template <class... T>
void Bind(AchievementSystem::Event<T...>& event, const char* name) {
    // The lambda stores only the name pointer, so the name must outlive the event; the string
    // literals in BindDefinitions do.
    event.Event.AddListener([name](T... a) {
        const auto* all = Definitions();
        if (!all) return;
        // A copy: a listener's save may not, but a claim could, change the list.
        auto definitions = *all;
        // The copied shared pointers keep each definition alive through its own Listener call.
        // Entries are dereferenced unchecked, so the list must hold no empty pointers.
        for (const auto& d : definitions)
            if (d->listensTo == name) d->Listener(a...);
    });
}

/// Puts our announcement behind whatever already sits in a slot, and remembers how to undo it.
template <class... A>
void Chain(std::function<void(A...)>& slot, std::function<void(A...)> mine,
           std::vector<std::function<void()>>& restore) {
    // Copied by value: a wrapper that read the slot itself would find itself there and call itself
    // without end.
    auto previous = slot;
    slot = [previous, mine](A... a) {
        if (previous) previous(a...);
        mine(a...);
    };
    // Holds the slot by reference, so the slot must outlive the undo step; the ones passed in are
    // static. A slot that was empty becomes empty again, and anything put into it after the
    // wrapping is overwritten.
    restore.push_back([&slot, previous] { slot = previous; });
}

AchievementSystem* Live() { return AchievementSystem::Instance; }

/// A slot of the game raises one of our events on the live hub.
template <class... A>
void Forward(std::function<void(A...)>& slot, AchievementSystem::Event<A...> AchievementSystem::*event,
             std::vector<std::function<void()>>& restore) {
    // The hub is looked up when the slot fires, not captured, so a wrapper called with no live hub
    // still runs the earlier handler and then does nothing.
    Chain(slot, std::function<void(A...)>([event](A... a) {
              if (AchievementSystem* s = Live()) (s->*event).Invoke(a...);
          }),
          restore);
}

}  // namespace

// The match is exact, including case: "OnDamageGet" gives "float", "ondamageget" gives null. The
// result points at a literal and is not to be freed.
const char* AchievementSystem::ArgumentKindOf(const std::string& eventName) {
    for (const EventKind& k : Kinds)
        if (eventName == k.name) return k.kind;
    return nullptr;
}

std::vector<std::string> AchievementSystem::EventNames() {
    std::vector<std::string> names;
    for (const EventKind& k : Kinds) names.emplace_back(k.name);
    return names;
}

// Raises the event directly on the hub, bypassing the BattleHooks::KilledByTrain slot, so other
// handlers in that slot do not run.
void AchievementSystem::RaiseKilledByTrain() {
    if (AchievementSystem* s = Live()) s->KilledByTrain.Invoke();
}

void AchievementSystem::Awake() {
    // A later component stays inert: it gets no listeners and wraps no slots, so an announcement
    // is not counted twice.
    if (Instance) return;
    Instance = this;
    // Listeners go in before the slots, so the first announcement to come through a slot already
    // finds them.
    BindDefinitions();
    InstallSlots();
}

void AchievementSystem::OnDestroy() {
    // A component that lost the race in Awake must not clear the Instance of the one that won.
    if (Instance != this) return;
    // Undone in reverse, so each slot gets back exactly what it held before.
    for (auto it = restoreSlots.rbegin(); it != restoreSlots.rend(); ++it) (*it)();
    restoreSlots.clear();
    Instance = nullptr;
}

// The text is what definitions are matched by, and the compiler does not check it against the
// member beside it.
void AchievementSystem::BindDefinitions() {
    Bind(OnCoinsCollected, "OnCoinsCollected");
    Bind(OnCoinsSpent, "OnCoinsSpent");
    Bind(OnGemsCollected, "OnGemsCollected");
    Bind(OnGemsSpent, "OnGemsSpent");
    Bind(OnExpCollected, "OnExpCollected");
    Bind(OnChestOpened, "OnChestOpened");
    Bind(OnCardUpgraded, "OnCardUpgraded");
    Bind(OnDamageGet, "OnDamageGet");
    Bind(OnPlayerKilled, "OnPlayerKilled");
    Bind(OnEnemyKilled, "OnEnemyKilled");
    Bind(OnBossKilled, "OnBossKilled");
    Bind(KilledByTrain, "KilledByTrain");
    Bind(OnGameStarted, "OnGameStarted");
    Bind(OnGameWinned, "OnGameWinned");
    Bind(OnGameLost, "OnGameLost");
    Bind(CampaignLevelCompleted, "CampaignLevelCompleted");
    Bind(Level50Completed, "Level50Completed");
    Bind(Level100Completed, "Level100Completed");
    Bind(OnGameModePlayed, "OnGameModePlayed");
    Bind(OnPlayerModePlayed, "OnPlayerModePlayed");
}

// Forward deduces its argument types from both slot and event, so a pair with different parameters
// does not compile. OnGameStarted, CampaignLevelCompleted and OnGameModePlayed are bound but get
// no slot here; they need a direct Invoke on the hub.
void AchievementSystem::InstallSlots() {
    auto& r = restoreSlots;
    using S = AchievementSystem;
    Forward(ProgressEvents::OnCoinsCollected, &S::OnCoinsCollected, r);
    Forward(ProgressEvents::OnCoinsSpent, &S::OnCoinsSpent, r);
    Forward(ProgressEvents::OnGemsCollected, &S::OnGemsCollected, r);
    Forward(ProgressEvents::OnGemsSpent, &S::OnGemsSpent, r);
    Forward(ProgressEvents::OnExpCollected, &S::OnExpCollected, r);
    Forward(ProgressEvents::OnChestOpened, &S::OnChestOpened, r);
    Forward(ProgressEvents::OnCardUpgraded, &S::OnCardUpgraded, r);
    Forward(BattleHooks::OnDamageGet, &S::OnDamageGet, r);
    Forward(BattleHooks::OnPlayerKilled, &S::OnPlayerKilled, r);
    Forward(BattleHooks::OnEnemyKilled, &S::OnEnemyKilled, r);
    Forward(BattleHooks::KilledByTrain, &S::KilledByTrain, r);
    Forward(BattleHooks::Level50Completed, &S::Level50Completed, r);
    Forward(BattleHooks::Level100Completed, &S::Level100Completed, r);
    Forward(BattleHooks::OnPlayerModePlayed, &S::OnPlayerModePlayed, r);
    Forward(BossBody::OnBossKilled, &S::OnBossKilled, r);
    Forward(BattleStatsCounter::OnGameWinned, &S::OnGameWinned, r);
    Forward(BattleStatsCounter::OnGameLost, &S::OnGameLost, r);
}

}  // namespace game
