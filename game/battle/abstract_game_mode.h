#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/battle_forces.h"
#include "game/battle/i_game_mode.h"

namespace engine {
class GameObject;
}

namespace game {

class Team;
class Unit;
class UnitFactory;

/// How a mode asks the battle manager for a unit (CreateBlue, CreateRed or CreateOutsider).
using DelegateSpawner = std::function<engine::GameObject*(UnitControlType cType, std::shared_ptr<Unit> data,
                                                          UnitFactory* factory)>;

/// The shared part of the four modes: the start, the tick, the table waves and the end calls.
class AbstractGameMode : public IGameMode {
public:
    /// Human players of this battle: 1 in Single, 2 in Dual.
    int playerCount = 0;
    /// Index of each side's next wave; counts on past the last wave (the end checks rely on it).
    int blueWaveNum = 0;
    int redWaveNum = 0;
    int outsidersWaveNum = 0;
    Team* teamOutsiders = nullptr;
    Team* teamBlue = nullptr;
    Team* teamRed = nullptr;
    std::shared_ptr<BattleForces> battleForces;
    /// Definitions the computer draws its table-wave units from.
    std::vector<std::shared_ptr<Unit>> unlockedCards;
    /// Power-ups now on the battlefield.
    static int SpawnedPowerUps;

    /// One new object of each mode, the first whose type matches; none for the modes without rules.
    static std::shared_ptr<IGameMode> GetModeByType(GameMode t);

    void _Update() override;
    void _Start(std::shared_ptr<BattleForces> forces) override;
    void OnPlayersKilled() override;

    virtual void ShowLevelLabel() = 0;
    virtual void CheckNextWave() = 0;
    virtual void CheckGameEnd() = 0;
    /// Spawns a table wave: each unit gets a definition drawn from unlockedCards.
    virtual void Spawn(const Wave& wave, const DelegateSpawner& method);
    /// Spawns a wave with given definitions, one per unit.
    virtual void Spawn(const std::vector<std::shared_ptr<Unit>>& units, const Wave& wave,
                       const DelegateSpawner& method);

    void InvokePlayerKilled();
    void EndBattle();
    static void AddPowerup() { ++SpawnedPowerUps; }
    static void RemovePowerup() { --SpawnedPowerUps; }

protected:
    /// The wave-table rule shared by the campaign and custom battles.
    void CheckTableWaves();
    /// Blue is beaten: empty and out of waves.
    bool BlueBeaten() const;
    /// Red is beaten: empty and out of waves.
    bool RedBeaten() const;
    /// A side that is beaten without ever having had a unit was never fought: the battle then
    /// ends for nobody (NoContest). Answers true once the battle is void; the end checks stop there.
    bool EndIfNoContest();
    /// Ends the battle without a winner, with an error line naming why; later calls do nothing.
    void EndNoContest(const std::string& reason);
    static int JoinedOf(const Team* team);
    /// The players-killed rule of the campaign, custom battles and Survival.
    void SharedPlayersKilled();
    /// The power-up attempt of the campaign, custom battles and Survival.
    void TrySpawnPowerUp();
    static void ShowLabel(const std::string& text);
    static int CountOf(const Team* team);
    size_t BlueWaveCount() const { return battleForces ? battleForces->Blue.size() : 0; }
    size_t RedWaveCount() const { return battleForces ? battleForces->Red.size() : 0; }
    size_t OutsiderWaveCount() const { return battleForces ? battleForces->Outsiders.size() : 0; }
};

}  // namespace game
