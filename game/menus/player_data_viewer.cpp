/*
 * Draws the player's name, level, experience, coins and gems from two separate records. Start
 * hands the shop synchronizer to the inherited SetSynchronizer, and Render takes the progress
 * figures from the inherited synchronizer pointer. The name comes from the preferences, so it is
 * drawn first and does not depend on the progress record.
 */
#include "game/menus/player_data_viewer.h"

#include "engine/core/log.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/localization/translation_manager.h"
#include "game/persistence/player_prefs_synchronizer.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/synchronizers_base.h"

namespace game {

void PlayerDataViewer::Describe(engine::TypeDescriptor<PlayerDataViewer>& d) {
    d.Field("level", &PlayerDataViewer::level);
    d.Field("levelBar", &PlayerDataViewer::levelBar);
    d.Field("levelProgressText", &PlayerDataViewer::levelProgressText);
    d.Field("coins", &PlayerDataViewer::coins);
    d.Field("gems", &PlayerDataViewer::gems);
    d.Field("playerName", &PlayerDataViewer::playerName);
}
REGISTER_COMPONENT(PlayerDataViewer);

void PlayerDataViewer::Start() {
    SynchronizersBase* holder = SynchronizersBase::Instance;
    SetSynchronizer(holder ? holder->shopDataSynchronizer : nullptr);
}

void PlayerDataViewer::Render() {
    if (engine::Text* t = playerName.Get()) {
        const PlayerPrefsSynchronizer* prefs = PlayerPrefsSynchronizer::Live();
        // An unset name is recognised by comparing it with that of a fresh PlayerPrefsData, so a
        // player who types exactly that default also sees the translated word.
        const std::string name = prefs ? prefs->GetData().PlayerName : std::string();
        t->text = name.empty() || name == PlayerPrefsData{}.PlayerName
                      ? TranslationManager::Word("Menu", "Label.Username")
                      : name;
    }
    // The cast gives null both without a synchronizer and for one of another type; the figures
    // below then stay as they were.
    auto* shop = dynamic_cast<ShopDataSynchronizer*>(synchronizer);
    if (!shop) return;
    const GameProgressData& data = shop->gameProgressData;
    const LevelData& l = data.levelData;
    if (engine::Text* t = level.Get()) t->text = engine::Debug::Format(l.Level);
    // The bar takes a fraction: 150 of 600 experience gives 0.25. A NextLevelExp of zero or less
    // empties the bar instead of being divided by.
    if (engine::Slider* s = levelBar.Get())
        s->SetValueWithoutNotify(l.NextLevelExp > 0 ? float(l.CurrentExp) / float(l.NextLevelExp) : 0.0f);
    if (engine::Text* t = levelProgressText.Get())
        t->text = engine::Debug::Format(l.CurrentExp, "/", l.NextLevelExp);
    if (engine::Text* t = coins.Get()) t->text = engine::Debug::Format(data.GetCoins());
    if (engine::Text* t = gems.Get()) t->text = engine::Debug::Format(data.GetGems());
}

}  // namespace game
