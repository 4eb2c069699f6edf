/*
 * Ends a custom battle and names team 2 the winner when blue is beaten.
 */
#include "game/battle/custom_mode.h"

#include "game/battle/game_info.h"

namespace game {

void CustomMode::CheckGameEnd() {
    if (EndIfNoContest()) return;
    if (BlueBeaten()) {
        GameInfo::battleStats.TeamWinner = 2;
        EndBattle();
    }
    if (RedBeaten()) EndBattle();
}

}  // namespace game
