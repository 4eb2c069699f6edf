/*
 * Holds the process-wide battle settings with their start-up values, and the setters that keep
 * paired fields in step: gameType follows CurrentGame, and gameModeClass is made anew for each
 * gameMode set. Choosing a level also picks its forces from the current game's table, so the game
 * has to be in place before the table is read.
 */
#include "game/battle/game_info.h"

#include "engine/core/log.h"
#include "game/battle/abstract_game_mode.h"
#include "game/battle/abstract_minigame.h"
#include "game/battle/battle_mode.h"
#include "game/battle/tanks_minigame.h"

namespace game {

int GameInfo::Level = 1;
GameType GameInfo::gameType = GameType::Tanks;
std::shared_ptr<AbstractMinigame> GameInfo::CurrentGame = std::make_shared<TanksMinigame>();
GameMode GameInfo::gameMode = GameMode::Battle;
std::shared_ptr<IGameMode> GameInfo::gameModeClass = std::make_shared<BattleMode>();
PlayerMode GameInfo::playerMode = PlayerMode::Single;
std::string GameInfo::VehicleNameP1 = "TinyGunner";
std::string GameInfo::VehicleNameP2 = "TinyGunner";
std::string GameInfo::MapName = "The Forest";
GameDifficulty GameInfo::gameDifficulty = GameDifficulty::Easy;
bool GameInfo::PlayersInOneTeam = true;
bool GameInfo::EnableBots = true;
BattleStats GameInfo::battleStats;
std::string GameInfo::NoContest;
std::shared_ptr<BattleForces> GameInfo::NextGameForces;

namespace {
const char* TrueFalse(bool v) { return v ? "True" : "False"; }
}  // namespace

bool GameInfo::IsBossLevel() {
    bool boss = Level % 5 == 0;
    engine::Debug::Log(std::string("IsBossLevel(): ") + TrueFalse(boss));
    return boss;
}

// The game is set first because GetLevelBattleForces reads the table of CurrentGame. A null g
// keeps the present game, and the forces then come from its table.
void GameInfo::SetLevel(int level, std::shared_ptr<AbstractMinigame> g) {
    SetCurrentGame(std::move(g));
    Level = level;
    NextGameForces = std::make_shared<BattleForces>(GetLevelBattleForces(level));
}

// Null is ignored, so CurrentGame is not emptied here and gameType keeps its value.
void GameInfo::SetCurrentGame(std::shared_ptr<AbstractMinigame> game) {
    if (!game) return;
    CurrentGame = std::move(game);
    gameType = CurrentGame->GetGameType();
}

BattleForces GameInfo::GetLevelBattleForces(int level) {
    if (!CurrentGame) return {};
    std::vector<BattleForces> table = CurrentGame->GetBattleForces();
    if (table.empty()) return {};
    const int n = static_cast<int>(table.size());
    if (level < 1) {
        // No campaign level is below 1; play the first row rather than read outside the table.
        engine::Debug::LogWarning(
            engine::Debug::Format("GetLevelBattleForces: level ", level, " is below 1"));
        level = 1;
    }
    // Wraps with levels counted from 1: in a table of 10 rows, level 10 gives 9 % 10 + 1 = 10, and
    // level 11 gives 10 % 10 + 1 = 1.
    level = (level - 1) % n + 1;
    // The table is a local copy, so its row can be moved out without changing the catalogue.
    return std::move(table[level - 1]);
}

void GameInfo::SetMapName(const std::string& name) {
    MapName = name;
    engine::Debug::Log("MapName is " + name);
}

void GameInfo::SetGameMode(GameMode p) {
    gameMode = p;
    gameModeClass = AbstractGameMode::GetModeByType(p);
}

void GameInfo::SetPlayersInOneTeam(bool state) {
    PlayersInOneTeam = state;
    engine::Debug::Log(std::string("PlayersInOneTeam") + TrueFalse(state));
}

// Repeats the initial values of the definitions above by hand, so a changed default or a new field
// has to be entered in both places. NextGameForces goes back to null until SetLevel or
// SetBattleForces fills it.
void GameInfo::ResetToDefaults() {
    Level = 1;
    gameType = GameType::Tanks;
    CurrentGame = std::make_shared<TanksMinigame>();
    gameMode = GameMode::Battle;
    gameModeClass = std::make_shared<BattleMode>();
    playerMode = PlayerMode::Single;
    VehicleNameP1 = "TinyGunner";
    VehicleNameP2 = "TinyGunner";
    MapName = "The Forest";
    gameDifficulty = GameDifficulty::Easy;
    PlayersInOneTeam = true;
    EnableBots = true;
    battleStats.Clear();
    NoContest.clear();
    NextGameForces.reset();
}

}  // namespace game
