/*
 * Ties one minigame's campaign progress to its saved field names, with 1 as the lowest level a
 * record may hold.
 */
#include "game/persistence/mini_game.h"

#include "engine/reflect/reflect.h"
#include "game/runtime/game_type_names.h"

namespace game {

void MiniGame::Describe(engine::TypeDescriptor<MiniGame>& d) {
    d.Field("GameName", &MiniGame::GameName);
    d.Field("gameType", &MiniGame::gameType);
    d.Field("CurrentLevel", &MiniGame::CurrentLevel).AtLeast(1);
    d.Field("MapName", &MiniGame::MapName);
}

}  // namespace game
