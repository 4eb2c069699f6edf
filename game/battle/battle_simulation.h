#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/game_enums.h"

namespace game {

/// One battle fought with no window and computer drivers in the human players' seats.
struct SimulationSettings {
    GameType kind = GameType::Tanks;
    GameMode mode = GameMode::Battle;
    /// Campaign level; empty: the one the saved progress has reached.
    std::optional<int> level;
    /// Human seats, each driven by a computer player that still counts as the human.
    int players = 1;
    /// Seconds of game time after which the run gives up.
    double maxSeconds = 1800.0;
    uint64_t seed = 0;
    /// Custom-battle sides, "MM/M:EEH" (blue waves, colon, red waves); empty: an even fight.
    std::string forces;
    /// The seats' unit by file name; empty: the best card of the kind the save owns.
    std::string unit;
    /// The map by name; empty: the saved progress's (the campaign) or the last chosen.
    std::string map;
    /// The seats' card level and the player level for this battle only; empty: the save's.
    std::optional<int> cardLevel, playerLevel;
};

/// What the units of one definition on one side did in a battle.
struct UnitTally {
    int made = 0;
    int kills = 0;
};

/// What a simulated battle came to, printed as one JSON line.
struct SimulationReport {
    std::string kind, mode;
    int level = 0;
    uint64_t seed = 0;
    bool ended = false;
    int winner = 0;
    int timePlayed = 0;
    int playerKills = 0;
    /// What the result screen paid into the saved progress.
    int coins = 0, exp = 0, gems = 0;
    bool paid = false;
    /// Why the battle counted for nobody (a side that never had a unit); empty when it was fought.
    std::string noContest;
    /// The unit the seats fought with, its card level and the player level of the battle.
    std::string seatUnit;
    int cardLevel = 0, playerLevel = 1;
    std::string map;
    /// A boss entered the battle.
    bool bossReached = false;
    /// Per side (outsiders, blue, red): per definition (the boss as "Boss"), units and kills.
    std::map<std::string, UnitTally> units[3];
    /// When time ran out: where the units still alive stood (definition, side, x, y), to find a
    /// unit stuck on the map.
    struct Left {
        std::string name;
        int team;
        float x, y;
    };
    std::vector<Left> leftAt;
    int unitsMade[3] = {0, 0, 0};
    int unitsLeft[3] = {0, 0, 0};
    /// Power-ups a body took, and obstacles that broke, fell or blew up.
    int powerUpsTaken = 0, obstaclesBroken = 0;
    /// The authored data could not be loaded (the first scene or the battle scene); error says
    /// which. When the first scene fails, no record has been read or written.
    bool brokenData = false;
    std::string error;
    int64_t frames = 0;
    int64_t physicsSteps = 0;
    double wallSeconds = 0.0;

    std::string ToJson() const;
};

/// Writes the battle's choices into the game state, as the menus do before the battle scene:
/// kind, mode (a fixed campaign level when asked), player mode and, for custom battles, forces.
void ApplyBattleChoices(const SimulationSettings& settings);

/// Fights the battle in a fresh world, from the first scene through the battle scene. The
/// settings' seed must already be in the shared random source.
SimulationReport RunSimulation(const SimulationSettings& settings);

/// The card a player of this save takes into a battle of the kind: the owned card of the highest
/// card level, then of the highest rarity, first in the selection screen's order on a tie; empty
/// when the save owns none.
std::string BestOwnedCard(GameType kind);

const char* KindName(GameType kind);
const char* ModeName(GameMode mode);

}  // namespace game
