/*
 * Counts an achievement's progress from game events and pays out its reward. Each listener asks
 * Hears first, which refuses once the goal is reached, and then calls Add, which caps the total.
 * Progress lives in saveable, which the achievement synchronizer copies out to save and replaces
 * on reload, so changes made here reach the file only through that synchronizer.
 */
#include "game/persistence/achievement.h"

#include <cstring>

#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/asset_registry.h"
#include "engine/resources/sprite.h"
#include "game/persistence/achievement_synchronizer.h"
#include "game/persistence/achievement_system.h"
#include "game/persistence/prize_resource.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/runtime/game_type_names.h"

namespace game {

void Achievement::Describe(engine::TypeDescriptor<Achievement>& d) {
    d.Field("Icon", &Achievement::Icon);
    d.Field("Name", &Achievement::Name);
    d.Field("Description", &Achievement::Description);
    d.Field("ProgressMax", &Achievement::ProgressMax);
    d.Field("Reward", &Achievement::Reward);
    d.Field("rewardType", &Achievement::rewardType);
    d.Field("saveable", &Achievement::saveable);
    d.Field("listensTo", &Achievement::listensTo);
}
REGISTER_ASSET(Achievement);

void GameModeAchievement::Describe(engine::TypeDescriptor<GameModeAchievement>& d) {
    d.Base<Achievement>();
    d.Field("gameMode", &GameModeAchievement::gameMode);
}
REGISTER_ASSET(GameModeAchievement);

void PlayerModeAchievement::Describe(engine::TypeDescriptor<PlayerModeAchievement>& d) {
    d.Base<Achievement>();
    d.Field("playerMode", &PlayerModeAchievement::playerMode);
}
REGISTER_ASSET(PlayerModeAchievement);

void Achievement::OnLoaded(engine::ReadContext& ctx) {
    // Set before the checks and over any ID read from the definition, because saved progress is
    // matched by this name.
    saveable.ID = GetName();
    const char* kind = AchievementSystem::ArgumentKindOf(listensTo);
    // Returns at once, as strcmp below must not get a null kind.
    if (!kind) return ctx.Fail("listensTo names no achievement event: '" + listensTo + "'");
    const char* required = RequiredKind();
    // An empty required kind skips this check; GameModeAchievement, for one, insists on
    // "GameMode".
    if (*required && std::strcmp(kind, required) != 0)
        ctx.Fail("listensTo '" + listensTo + "' does not carry a " + required);
    // Written as a negated comparison so that NaN is refused as well as 0 and below.
    if (!(ProgressMax > 0.0f)) ctx.Fail("ProgressMax must be above 0");
    int type = int(rewardType);
    if (type < 0 || type > int(PrizeType::Gems)) ctx.Fail("unknown rewardType");
}

bool Achievement::Hears(const char* kind) const {
    if (saveable.CurrentProgress >= ProgressMax) return false;
    if (AchievementSystem::Instance && AchievementSystem::Instance->debug)
        engine::Debug::Log(std::string(kind) + " Listener on " + Name + " worked");
    return true;
}

// With a goal of 10 and progress 8, adding 5 gives 13, which is then cut to 10.
void Achievement::Add(float amount) {
    saveable.CurrentProgress += amount;
    SetMaxIfReached();
}

void Achievement::Listener() {
    if (Hears("Empty")) Add(1.0f);
}
void Achievement::Listener(int a) {
    if (Hears("int")) Add(float(a));
}
void Achievement::Listener(float a) {
    if (Hears("float")) Add(a);
}
void Achievement::Listener(const Unit&) {
    if (Hears("Unit")) Add(1.0f);
}
void Achievement::Listener(GameType) {
    if (Hears("GameType")) Add(1.0f);
}
void Achievement::Listener(GameMode) {
    if (Hears("GameMode")) Add(1.0f);
}
void Achievement::Listener(PlayerMode) {
    if (Hears("PlayerMode")) Add(1.0f);
}

void GameModeAchievement::Listener(GameMode a) {
    // Hears runs before the mode is compared, so the debug line also appears for events of another
    // mode, which add nothing.
    if (Hears("GameMode") && a == gameMode) Add(1.0f);
}

void PlayerModeAchievement::Listener(PlayerMode a) {
    if (Hears("PlayerMode") && a == playerMode) Add(1.0f);
}

void Achievement::SetMaxIfReached() {
    if (IsAimReached()) saveable.CurrentProgress = ProgressMax;
}

// Replaces the whole saveable, ID included; null leaves the present progress.
void Achievement::UpdateData(const AchievementSaveable* saved) {
    if (saved) saveable = *saved;
}

void Achievement::ClaimReward() {
    if (saveable.CurrentProgress < ProgressMax) return;
    saveable.CurrentProgress = ProgressMax;
    if (auto prize = PrizeResource::GetResourceByType(rewardType, Reward)) prize->CountAsPrize();
    // Set before SaveProgress, which copies saveable into the record it writes.
    saveable.IsCompleted = true;
    SynchronizersBase* holder = SynchronizersBase::Instance;
    if (!holder) return;
    if (holder->shopDataSynchronizer) holder->shopDataSynchronizer->SaveData();
    if (holder->achievementSynchronizer) holder->achievementSynchronizer->SaveProgress();
}

}  // namespace game
