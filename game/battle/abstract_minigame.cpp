/*
 * Builds the catalogue of unit kinds, finds an entry by its type, and hands campaign progress a
 * way to create a kind's first entry.
 */
#include "game/battle/abstract_minigame.h"

#include "game/battle/ships_minigame.h"
#include "game/battle/soldiers_minigame.h"
#include "game/battle/tanks_minigame.h"
#include "game/persistence/game_progress_data.h"
#include "game/persistence/mini_game.h"

namespace game {

std::vector<std::shared_ptr<AbstractMinigame>> AbstractMinigame::GetAllGames() {
    return {std::make_shared<TanksMinigame>(), std::make_shared<ShipsMinigame>(),
            std::make_shared<SoldiersMinigame>()};
}

std::shared_ptr<AbstractMinigame> AbstractMinigame::GetGameByType(GameType type) {
    for (auto& game : GetAllGames())
        if (game->GetGameType() == type) return game;
    return nullptr;
}

void AbstractMinigame::LinkCampaignProgress() {
    // An installed function is kept, which makes repeated calls harmless.
    if (GameProgressData::GameInit) return;
    GameProgressData::GameInit = [](GameType type) -> std::optional<MiniGame> {
        std::shared_ptr<AbstractMinigame> game = GetGameByType(type);
        // Kinds outside the catalogue yield no entry instead of a null dereference.
        if (!game) return std::nullopt;
        return game->GameInit();
    };
}

}  // namespace game
