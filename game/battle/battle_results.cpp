/*
 * Settles a finished battle and shows its result. CountResults judges the outcome, computes the
 * pay and commits it with the campaign step and statistics, then Render writes the totals and the
 * player's level to the labels. A battle without a contest takes a shorter path that pays nothing.
 * countsDone lets the settlement happen once per screen, and the rewarded video adds the stored
 * base pay a second time. Every change to the save data goes through a SaveBatch.
 */
#include "game/battle/battle_results.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/ads/ads_greenhouse.h"
#include "game/battle/battle_pay.h"
#include "game/battle/game_info.h"
#include "game/battle/i_game_mode.h"
#include "game/battle/scene_switch.h"
#include "game/persistence/achievement_synchronizer.h"
#include "game/persistence/game_progress_data.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/statistics_diplomat.h"
#include "game/persistence/statistics_synchronizer.h"
#include "game/persistence/synchronizers_base.h"

namespace game {

BattleStatsCounter::Payout BattleStatsCounter::LastPayout;
std::function<void(GameType)> BattleStatsCounter::OnGameWinned;
std::function<void(GameType)> BattleStatsCounter::OnGameLost;

void BattleStatsCounter::Describe(engine::TypeDescriptor<BattleStatsCounter>& d) {
    d.Field("PanelVictory", &BattleStatsCounter::PanelVictory);
    d.Field("PanelDefeat", &BattleStatsCounter::PanelDefeat);
    d.Field("PanelBattleEnded", &BattleStatsCounter::PanelBattleEnded);
    d.Field("Level", &BattleStatsCounter::Level);
    d.Field("ExpStripe", &BattleStatsCounter::ExpStripe);
    d.Field("ExpStripeLabel", &BattleStatsCounter::ExpStripeLabel);
    d.Field("ExpEarned", &BattleStatsCounter::ExpEarned);
    d.Field("Coins", &BattleStatsCounter::Coins);
    d.Field("Gems", &BattleStatsCounter::Gems);
    d.Field("GemsItem", &BattleStatsCounter::GemsItem);
    d.Field("ButtonNext", &BattleStatsCounter::ButtonNext);
    d.Field("ButtonRestart", &BattleStatsCounter::ButtonRestart);
    d.Field("ButtonDouble", &BattleStatsCounter::ButtonDouble);
    d.Field("ButtonMenu", &BattleStatsCounter::ButtonMenu);
}
REGISTER_COMPONENT(BattleStatsCounter);

namespace {
void Show(engine::GameObject* o, bool shown) {
    // Skips an object already in the wanted state, so repeated renders do not switch it again.
    if (o && o->IsActiveSelf() != shown) o->SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->text = text;
}

// Null when no synchronizers are present; callers then show or pay nothing from the shop data.
ShopDataSynchronizer* Shop() {
    SynchronizersBase* holder = SynchronizersBase::Instance;
    return holder ? holder->shopDataSynchronizer : nullptr;
}
}  // namespace

void BattleStatsCounter::Awake() {
    engine::Ref<BattleStatsCounter> self(this);
    // A missing object or one without a Button is left unwired. The listener holds a Ref instead
    // of this, so a click after the screen is gone does nothing.
    auto bind = [&self](const engine::Ref<engine::GameObject>& o, void (BattleStatsCounter::*action)()) {
        engine::Button* button = o ? o->GetComponent<engine::Button>() : nullptr;
        if (button)
            button->onClick.AddListener([self, action] {
                if (BattleStatsCounter* c = self.Get()) (c->*action)();
            });
    };
    bind(ButtonNext, &BattleStatsCounter::NextBattle);
    bind(ButtonRestart, &BattleStatsCounter::RestartBattle);
    bind(ButtonDouble, &BattleStatsCounter::DoublePrize);
    bind(ButtonMenu, &BattleStatsCounter::ToMainMenu);
}

// Counting comes first because Render reads the totals and level data that the count changes.
void BattleStatsCounter::_Start() {
    CountResults();
    Render(false);
}

BattleStats BattleStatsCounter::CountResults() {
    // One count per screen: showing the end menu again must not pay or advance again.
    if (countsDone > 0) return baseCount;
    if (!GameInfo::NoContest.empty()) {
        // A battle that was never fought is shown as ended and pays and advances nothing.
        isVictory = false;
        endingType = EndingType::BattleEnded;
        SetButtonReload();
        SetResultPanel();
        Show(ButtonDouble.Get(), false);
        // Raising the count here also closes the paying path for later calls.
        LastPayout = Payout{0, 0, 0, false, false, ++countsDone};
        return BattleStats{};
    }
    // Must precede Compute: a single player's victory bonus is added to battleStats inside it. A
    // tutorial still gets its outcome and panel, but its pay stays zero.
    const BattlePay rates = CountOutcome();
    SetResultPanel();
    BattleStats pay;
    if (GameInfo::gameMode != GameMode::Tutorial) {
        pay = rates.Compute(GameInfo::battleStats);
        // The draw gives 1, 2 or 3 gems, since the end value is excluded. Custom battles have
        // isVictory cleared by now and get none.
        if (GameInfo::IsBossLevel() && isVictory)
            pay.Gems = engine::Random::Range(BattlePay::kBossGemsMin, BattlePay::kBossGemsEnd);
    }
    CommitPay(pay);
    return pay;
}

// Changes battleStats as well as reading it, so a second call would add the victory bonus again.
// The countsDone check in CountResults prevents that.
BattlePay BattleStatsCounter::CountOutcome() {
    BattleStats& S = GameInfo::battleStats;
    const bool blueWon = S.TeamWinner == 1;
    if (GameInfo::playerMode == PlayerMode::Single) {
        isVictory = blueWon;
        endingType = blueWon ? EndingType::Victory : EndingType::Defeat;
        if (blueWon) BattlePay::AddVictoryBonus(S, GameInfo::IsBossLevel());
    } else if (GameInfo::playerMode == PlayerMode::Dual) {
        isVictory = blueWon;
        endingType = blueWon ? EndingType::Victory : EndingType::Defeat;
    } else {
        // Nobody sat at the controls (a watched battle): neither side was the player's, so the
        // screen says the battle is over rather than claiming a victory.
        isVictory = false;
        endingType = EndingType::BattleEnded;
    }
    if (isVictory)
        SetButtonNext();
    else
        SetButtonReload();
    const BattlePay rates = BattlePay::For(GameInfo::playerMode, blueWon);
    // Comes after the buttons and rates are settled on purpose of order: a won custom battle keeps
    // the Next button and victory rates, yet is shown as ended and counts as no victory.
    if (GameInfo::gameMode == GameMode::CustomBattle) {
        isVictory = false;
        endingType = EndingType::BattleEnded;
    }
    return rates;
}

void BattleStatsCounter::CommitPay(const BattleStats& pay) {
    // The pay, the campaign step, the statistics and the achievements the outcome counts towards
    // are one change of the save files: a crash keeps all of a battle's result or none of it.
    SynchronizersBase* holder = SynchronizersBase::Instance;
    // Opened before the first change, so that Pay and the statistics calls below fall inside it.
    SaveBatch result;
    if (holder)
        result.Add(holder->shopDataSynchronizer)
            .Add(holder->statisticsSynchronizer)
            .Add(holder->achievementSynchronizer);
    // Starts as unpaid with zero amounts; Pay fills in the amounts and the paid flag.
    LastPayout = Payout{0, 0, 0, isVictory, false, ++countsDone};
    if (GameInfo::gameMode != GameMode::Tutorial) {
        // Pay returns true only when the shop exists, which is what makes the Shop() dereference
        // valid. The campaign step is skipped along with the pay.
        if (Pay(pay) && GameInfo::gameModeClass)
            GameInfo::gameModeClass->CountEndResults(Shop()->gameProgressData, isVictory);
        if (isVictory)
            StatisticsDiplomat::AddVictories();
        else if (endingType == EndingType::Defeat)
            StatisticsDiplomat::AddDefeats();
    }
    // Kept for the doubled prize and for repeated calls of CountResults.
    baseCount = pay;
    if (isVictory) {
        if (OnGameWinned) OnGameWinned(GameInfo::gameType);
    } else if (OnGameLost) {
        OnGameLost(GameInfo::gameType);
    }
    const bool landed = result.Commit();
    // Both commits must succeed for the payout to count as paid; a tutorial keeps the false it
    // started with.
    if (GameInfo::gameMode != GameMode::Tutorial) LastPayout.paid = landed && LastPayout.paid;
}

// Adds to the screen's running totals, so a prize of 120 coins paid twice shows 240. The return
// value says only that a shop was there to pay into; whether the save succeeded is in
// LastPayout.paid.
bool BattleStatsCounter::Pay(const BattleStats& prize) {
    coins += prize.Coins;
    gems += prize.Gems;
    exp += prize.Exp;
    LastPayout.coins = coins;
    LastPayout.exp = exp;
    LastPayout.gems = gems;
    ShopDataSynchronizer* shop = Shop();
    if (!shop) return false;
    // The pay with the statistics it counts towards, as one change (inside the result screen's
    // change, that one writes).
    SynchronizersBase* holder = SynchronizersBase::Instance;
    SaveBatch payment{shop, holder ? holder->statisticsSynchronizer : nullptr,
                      holder ? holder->achievementSynchronizer : nullptr};
    shop->AddCoins(prize.Coins);
    shop->AddExp(prize.Exp);
    shop->AddGems(prize.Gems);
    StatisticsDiplomat::AddCoinsEarned(prize.Coins);
    StatisticsDiplomat::AddExpEarned(prize.Exp);
    StatisticsDiplomat::AddGemsEarned(prize.Gems);
    LastPayout.paid = payment.Commit();
    engine::Debug::Log(engine::Debug::Format("BattleStatsCounter: paid ", prize.Coins, " coins, ", prize.Exp,
                                             " experience, ", prize.Gems, " gems"));
    return true;
}

void BattleStatsCounter::Render(bool) {
    SetText(Coins, engine::Debug::Format(coins));
    SetText(ExpEarned, engine::Debug::Format(exp));
    if (gems <= 0)
        Show(GemsItem.Get(), false);
    else {
        Show(GemsItem.Get(), true);
        SetText(Gems, engine::Debug::Format(gems));
    }
    if (ShopDataSynchronizer* shop = Shop()) {
        const LevelData& level = shop->gameProgressData.levelData;
        SetText(Level, engine::Debug::Format(level.Level));
        // The bar takes a fraction: 30 of 120 experience gives 0.25. A next-level requirement of 0
        // would divide by zero, so it shows an empty bar.
        if (engine::Slider* stripe = ExpStripe.Get())
            stripe->SetValue(level.NextLevelExp > 0 ? float(level.CurrentExp) / float(level.NextLevelExp)
                                                    : 0.0f);
        SetText(ExpStripeLabel,
                engine::Debug::Format(level.CurrentExp, "/<color=#9aa5d1>", level.NextLevelExp, "</color>"));
    }
    SetResultPanel();
}

// The three tests exclude one another, so at most one panel is visible whatever was shown before.
void BattleStatsCounter::SetResultPanel() {
    Show(PanelVictory.Get(), endingType == EndingType::Victory);
    Show(PanelDefeat.Get(), endingType == EndingType::Defeat);
    Show(PanelBattleEnded.Get(), endingType == EndingType::BattleEnded);
}

// Next and Restart are switched as a pair, here and in SetButtonReload, so the two are not offered
// together.
void BattleStatsCounter::SetButtonNext() {
    Show(ButtonNext.Get(), true);
    Show(ButtonRestart.Get(), false);
}

void BattleStatsCounter::SetButtonReload() {
    Show(ButtonNext.Get(), false);
    Show(ButtonRestart.Get(), true);
}

void BattleStatsCounter::DoublePrize() {
    if (videoWatched) return;
    // The reward arrives through a callback, possibly after the screen has been destroyed; the Ref
    // then resolves to null and no prize is given.
    engine::Ref<BattleStatsCounter> self(this);
    AdsGreenhouse::TryShowRewarded(2, [self](const AdReward& reward) {
        if (BattleStatsCounter* c = self.Get()) c->OnGivePrize(reward);
    });
}

void BattleStatsCounter::OnGivePrize(const AdReward&) {
    // Checked again because the reward comes later than the click, and several requests may be
    // open by then. With no count done, or no contest, there is no base prize to repeat.
    if (videoWatched || countsDone == 0 || !GameInfo::NoContest.empty()) return;
    // Set before paying, so a further reward callback finds it and stops.
    videoWatched = true;
    // The doubled prize is the battle's prize once more; the campaign and the outcome were
    // counted by the first count and stay counted once.
    Pay(baseCount);
    // The count goes from 1 to 2, which marks the second payout while CountResults stays blocked.
    LastPayout.counts = ++countsDone;
    Render(false);
    Show(ButtonDouble.Get(), false);
}

void BattleStatsCounter::NextBattle() {
    // The count already saved the next campaign level; the battle scene reads it again.
    SceneSwitch("BattleScene").LoadScene();
}

void BattleStatsCounter::RestartBattle() { SceneSwitch("Restart").LoadScene(); }

void BattleStatsCounter::ToMainMenu() { SceneSwitch("MainMenu").LoadScene(); }

}  // namespace game
