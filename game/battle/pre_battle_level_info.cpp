#include "game/battle/pre_battle_level_info.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/battle/battle_pay.h"
#include "game/battle/game_info.h"
#include "game/battle/stage_group.h"
#include "game/menus/menu_texts.h"
#include "game/persistence/units_manager.h"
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
    if (engine::Text* t = coins.Get()) t->text = engine::Debug::Format(CountCoins());
    if (engine::Text* t = gems.Get()) t->text = engine::Debug::Format(CountGems());
    if (StageGroup* s = stages.Get()) s->SetLevel(L);
}

int PreBattleLevelInfo::CountCoins() const {
    BattleStats stats;
    // Integers "from a to b" include both ends; the shared source excludes its upper bound.
    stats.Coins = GameInfo::Level * engine::Random::Range(1, 3) + 30;
    stats.TimePlayed = engine::Random::Range(35, 60);
    stats.VehiclesDestroyed = engine::Random::Range(1, 3) + UnitsManager::PlayerLevel() % 10;
    return BattlePay::Estimate().Compute(stats).Coins;
}

int PreBattleLevelInfo::CountGems() const { return isBossLevel() ? engine::Random::Range(1, 4) : 0; }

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
