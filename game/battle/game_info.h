#pragma once

#include <memory>
#include <string>

#include "game/battle/battle_forces.h"
#include "game/battle/battle_stats.h"
#include "game/battle/game_enums.h"

namespace game {

class AbstractMinigame;
class IGameMode;
class GameProgressData;

/// Everything that describes the next battle and, while one runs, the current one. Menus write
/// it before the battle scene loads; the battle and the result screen read it. Process-wide,
/// never saved: what must outlive the process goes to the campaign progress.
class GameInfo {
public:
    GameInfo() = delete;

    /// Campaign level of the coming or current battle, from 1.
    static int Level;
    static GameType gameType;
    /// Catalogue entry of the unit kind played.
    static std::shared_ptr<AbstractMinigame> CurrentGame;
    static GameMode gameMode;
    /// Rules object of the coming battle; empty for the modes that have none.
    static std::shared_ptr<IGameMode> gameModeClass;
    static PlayerMode playerMode;
    /// File names of the players' unit definitions.
    static std::string VehicleNameP1;
    static std::string VehicleNameP2;
    static std::string MapName;
    static GameDifficulty gameDifficulty;
    /// In a two-player game: true puts player 2 on blue with player 1, false on red.
    static bool PlayersInOneTeam;
    static bool EnableBots;
    /// Earnings of the battle in progress; one record for the whole process.
    static BattleStats battleStats;
    /// Forces of the coming battle; replaced wholesale, never edited in place.
    static std::shared_ptr<BattleForces> NextGameForces;

    /// True on every fifth level.
    static bool IsBossLevel();
    static int GetLevel() { return Level; }
    static void SetLevel(int level, std::shared_ptr<AbstractMinigame> g);
    static void SetCurrentGame(std::shared_ptr<AbstractMinigame> game);
    /// The campaign row of a level; levels past the table's end repeat it from its first row.
    static BattleForces GetLevelBattleForces(int level);
    static const std::string& GetMapName() { return MapName; }
    static void SetMapName(const std::string& name);
    static GameType GetGameType() { return gameType; }
    /// Chooses the unit kind and takes the map of its saved campaign.
    static void SetGameType(GameType type);
    static std::shared_ptr<AbstractMinigame> GetCurrentGame() { return CurrentGame; }
    static PlayerMode GetPlayerMode() { return playerMode; }
    static void SetPlayerMode(PlayerMode p) { playerMode = p; }
    static std::shared_ptr<BattleForces> GetBattleForces() { return NextGameForces; }
    static void SetBattleForces(std::shared_ptr<BattleForces> forces) { NextGameForces = std::move(forces); }
    static GameMode GetGameMode() { return gameMode; }
    static std::shared_ptr<IGameMode> GetGameModeClass() { return gameModeClass; }
    /// Sets the mode and makes a fresh rules object for it.
    static void SetGameMode(GameMode p);
    static bool GetPlayersInOneTeam() { return PlayersInOneTeam; }
    static void SetPlayersInOneTeam(bool state);
    /// The campaign level reached in the current unit kind; 1 when the progress cannot be read.
    static int GetSelectedGamelevel();
    /// After a campaign battle: on victory the level goes up and a new map is drawn; saved either way.
    static void SetNextLevel(GameProgressData& data, bool IsVictory);
    /// Why the battle in progress counts for nobody (a side that never had a unit); empty for a
    /// battle that is being fought. The result screen pays nothing for such a battle.
    static std::string NoContest;
    /// Zeroes the earnings record (the record object stays the same) and the no-contest reason.
    static void ClearResults() {
        battleStats.Clear();
        NoContest.clear();
    }

    /// Puts every field back to its start-up value (tests and tools start from a known state).
    static void ResetToDefaults();
};

}  // namespace game
