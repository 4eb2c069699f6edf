/*
 * Pays the level-up prize when the room is played and shows the result. Play takes the level,
 * coins and gems from the one RewardCommit call, fills the labels and plays the sound if there is
 * one.
 */
#include "game/menus/screens/one_play_level_up.h"

#include <string>

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/audio_clip.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/menus/screens/reward_commit.h"
#include "game/ui_fx/ui_fx_manager.h"

namespace game {

void OnePlayLevelUp::Describe(engine::TypeDescriptor<OnePlayLevelUp>& d) {
    d.Base<OnePlayRoom>();
    d.Field("labelLevel", &OnePlayLevelUp::labelLevel);
    d.Field("labelCoins", &OnePlayLevelUp::labelCoins);
    d.Field("labelGems", &OnePlayLevelUp::labelGems);
    d.Field("player", &OnePlayLevelUp::player);
}
REGISTER_COMPONENT(OnePlayLevelUp);

void OnePlayLevelUp::Play() {
    // The payment happens here, not on leaving the room, and each call to Play asks for it again.
    // A missing label does not affect it.
    const RewardCommit::LevelUpPay pay = RewardCommit::PayLevelUp();
    if (engine::Text* t = labelLevel.Get()) t->text = std::to_string(pay.level);
    if (engine::Text* t = labelCoins.Get()) t->text = std::to_string(pay.coins);
    if (engine::Text* t = labelGems.Get()) t->text = std::to_string(pay.gems);
    if (UiFxManager::Instance && player) UiFxManager::Instance->Play(player);
}

}  // namespace game
