/*
 * Each frame of a two-player battle, compares the two players' views with the controller UI's list
 * of free views and switches the text over each half on or off. Start hides both texts; LateUpdate
 * then records in fought which views have left the list, so a view found there again means its
 * unit is gone.
 */
#include "game/battle/downed_seat_notice.h"

#include <algorithm>

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/battle/controller_ui.h"
#include "game/battle/game_info.h"
#include "game/battle/player_view.h"
#include "game/localization/translation_manager.h"

namespace game {

void DownedSeatNotice::Describe(engine::TypeDescriptor<DownedSeatNotice>& d) {
    d.Field("left", &DownedSeatNotice::left);
    d.Field("right", &DownedSeatNotice::right);
}
REGISTER_COMPONENT(DownedSeatNotice);

namespace {
void Show(engine::Text* t, bool shown) {
    if (t && t->gameObject()->IsActiveSelf() != shown) t->gameObject()->SetActive(shown);
}
}  // namespace

bool DownedSeatNotice::Shown(int half) const {
    const engine::Text* t = (half == 0 ? left : right).Get();
    return t && t->gameObject()->IsActiveInHierarchy();
}

void DownedSeatNotice::Start() {
    Show(left.Get(), false);
    Show(right.Get(), false);
}

void DownedSeatNotice::LateUpdate() {
    ControllerUI* ui = ControllerUI::Instance;
    if (!ui || GameInfo::playerMode != PlayerMode::Dual) return;
    const char* key = GameInfo::PlayersInOneTeam ? "Label.AllyFightsOn" : "Label.OutOfBattle";
    PlayerView* views[2] = {ui->Player1.Get(), ui->Player2.Get()};
    engine::Text* notices[2] = {left.Get(), right.Get()};
    for (int i = 0; i < 2; ++i) {
        if (!views[i]) continue;
        const bool free = std::any_of(ui->playerViewsList.begin(), ui->playerViewsList.end(),
                                      [&](const engine::Ref<PlayerView>& v) { return v.Get() == views[i]; });
        // Set here and not cleared: before the first unit takes the view it is free with fought
        // false, so no notice shows. If a unit takes the view again, free turns false and the text
        // is hidden.
        if (!free) fought[size_t(i)] = true;
        const bool down = free && fought[size_t(i)];
        // The word is looked up only on the change from hidden to shown, not on each frame the
        // notice stays up.
        if (down && notices[i] && !notices[i]->gameObject()->IsActiveSelf())
            notices[i]->text = TranslationManager::Word("Help", key);
        Show(notices[i], down);
    }
}

}  // namespace game
