#include "game/battle/pre_battle_level_info.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/battle_forces.h"
#include "game/battle/battle_pay.h"
#include "game/battle/game_info.h"
#include "game/battle/stage_group.h"
#include "game/menus/menu_texts.h"
#include "game/runtime/resources_manager.h"

namespace game {

void PreBattleLevelInfo::Describe(engine::TypeDescriptor<PreBattleLevelInfo>& d) {
    d.Field("labelLevelType", &PreBattleLevelInfo::labelLevelType);
    d.Field("labelLevelNumber", &PreBattleLevelInfo::labelLevelNumber);
    d.Field("colorLevelDefault", &PreBattleLevelInfo::colorLevelDefault);
    d.Field("colorLevelBoss", &PreBattleLevelInfo::colorLevelBoss);
    d.Field("ribbon", &PreBattleLevelInfo::ribbon);
    d.Field("coins", &PreBattleLevelInfo::coins);
    d.Field("gems", &PreBattleLevelInfo::gems);
    d.Field("stages", &PreBattleLevelInfo::stages);
}
REGISTER_COMPONENT(PreBattleLevelInfo);

void PreBattleLevelInfo::Awake() {
    engine::Ref<PreBattleLevelInfo> self(this);
    subscription.Subscribe(this, [self](const auto&, const auto&) {
        if (PreBattleLevelInfo* p = self.Get()) p->Render();
    });
}

void PreBattleLevelInfo::OnDestroy() { subscription.Unsubscribe(); }

// Each fifth level is a boss level: 5 and 10 are, 7 is not (7 % 5 = 2).
bool PreBattleLevelInfo::isBossLevel() const { return GameInfo::GetSelectedGamelevel() % 5 == 0; }

void PreBattleLevelInfo::Render() {
    const int L = GameInfo::GetSelectedGamelevel();
    const std::string word =
        MenuTexts::Available() ? MenuTexts::Translate("Custom", "Label.Level") : std::string();
    if (engine::Text* t = labelLevelNumber.Get()) t->text = engine::Debug::Format(word, " ", L);
    const bool boss = isBossLevel();
    if (engine::Text* t = labelLevelType.Get()) {
        const char* english = boss ? "Boss" : "Battle";
        t->text = MenuTexts::Available()
                      ? MenuTexts::Translate("Battle", boss ? "Label.LevelBoss" : "Label.LevelBattle")
                      : std::string(english);
        t->color = boss ? colorLevelBoss : colorLevelDefault;
    }
    if (engine::Image* r = ribbon.Get())
        if (ResourcesManager* assets = ResourcesManager::Instance())
            if (auto sprite = boss ? assets->ribbonRed : assets->ribbonBlue)
                r->sprite = engine::SpriteHandle::From(*sprite);
    // An estimate, and said to be one: the same figure on every visit to the level.
    if (engine::Text* t = coins.Get()) t->text = "≈ " + std::to_string(CountCoins());
    if (engine::Text* t = gems.Get()) t->text = boss ? std::string("1–3") : std::string("0");
    if (StageGroup* s = stages.Get()) s->SetLevel(L);
}

namespace {
// What a one-player victory of the selected level is expected to be made of: every red unit
// destroyed, the player's share of them as one of the blue side, at about this many seconds of
// battle per red unit (campaign battles run 8 to 14).
constexpr float kSecondsPerEnemy = 10.0f;

int UnitsIn(const std::vector<Wave>& waves) {
    int n = 0;
    for (const Wave& w : waves) n += int(w.UnitHardness.size());
    return n;
}

// A victory's coins as the result screen pays them, for a whole number of the player's kills.
int VictoryCoins(int seconds, int kills, bool boss) {
    BattleStats earned;
    earned.TimePlayed = seconds;
    earned.VehiclesDestroyed = kills;
    BattlePay::AddVictoryBonus(earned, boss);
    return BattlePay::SingleVictory().Compute(earned).Coins;
}
}  // namespace

int PreBattleLevelInfo::CountCoins() const {
    const int L = GameInfo::GetSelectedGamelevel();
    const BattleForces forces = GameInfo::GetLevelBattleForces(L);
    const bool boss = isBossLevel();
    const int red = UnitsIn(forces.Red) + (boss ? 1 : 0);
    const int seconds = int(kSecondsPerEnemy * float(std::max(1, red)));
    // The expected value, not one battle's draw: the player's share of the kills is a fraction,
    // so the pay of the whole numbers either side of it is weighed by how near each lies.
    const float kills = float(red) / float(1 + UnitsIn(forces.Blue));
    const int fewer = int(kills);
    const float share = kills - float(fewer);
    const float expected = float(VictoryCoins(seconds, fewer, boss)) * (1.0f - share) +
                           float(VictoryCoins(seconds, fewer + 1, boss)) * share;
    return int(expected + 0.5f);
}

int PreBattleLevelInfo::CountGems() const { return isBossLevel() ? 2 : 0; }

// Nothing is described, because level is read from GameInfo when the subscription calls back.
void PreSurvivalInfo::Describe(engine::TypeDescriptor<PreSurvivalInfo>&) {}
REGISTER_COMPONENT(PreSurvivalInfo);

void PreSurvivalInfo::Awake() {
    engine::Ref<PreSurvivalInfo> self(this);
    subscription.Subscribe(this, [self](const auto&, const auto&) {
        if (PreSurvivalInfo* p = self.Get()) p->level = GameInfo::GetSelectedGamelevel();
    });
}

void PreSurvivalInfo::OnDestroy() { subscription.Unsubscribe(); }

}  // namespace game
