#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/battle/battle_forces.h"
#include "game/battle/unit_control_type.h"
#include "game/runtime/clamped_queue.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace game {

class CameraBounds2D;
class ControlType;
class IGameMode;
class ITeamGroup;
class Team;
class Unit;
class UnitBody;
class UnitFactory;

/// The controller of one battle scene: prepares the battlefield from the game state, makes the
/// human players' units, hands the battle to the mode's rules object and drives it with two
/// periodic ticks. Also the registry of the three teams and their units, the id giver, and the
/// kill credit. It does not decide when a battle ends: the rules object does.
class BattleManager : public engine::Component {
public:
    BattleManager();
    ~BattleManager() override;

    /// The manager of the loaded battle scene; none outside battle.
    static BattleManager* Instance;
    /// The three teams by team number: outsiders, blue, red. Empty until the first battle.
    static std::vector<Team*> AllTeams;

    /// Last unit id handed out in this battle.
    int LastUnitID = 0;
    /// The unit template of the current unit kind.
    std::shared_ptr<engine::Template> UnitBody;
    /// The factory of the current unit kind, used whenever a caller names none.
    std::unique_ptr<UnitFactory> Factory;
    std::vector<std::shared_ptr<Unit>> AllUnitsData;
    /// The map's camera limits.
    engine::Ref<CameraBounds2D> Bounds;
    std::shared_ptr<IGameMode> SelectedGameMode;
    /// Half the side of the square around a spawner in which units appear (world units).
    const float spawn_range = 2.5f;
    /// Seconds of game time between two power-up attempts.
    const float powerUpsTime = 25.0f;
    /// The wrecks left on the field.
    ClampedQueue<engine::Ref<engine::GameObject>> CorpsesManager{1};
    /// The map's power-up drop points.
    std::vector<engine::Vector2> powerSpawnPoints;
    /// Total damage received by the human players' first units.
    float playerDamageGot = 0.0f;

    int PlayerCount() const { return _playerCount; }
    /// Stores the count; at 0 or below the mode hears that the human units are all dead.
    void SetPlayerCount(int value);

    /// Keeps a wreck; the one pushed out of the queue is destroyed.
    void AddCorpse(engine::GameObject* t);
    void GameWorldPreparation();
    /// Loads the map (or the default one) and takes its spawners, drop points and bounds.
    void PrepareMap();
    /// The mode tick: every second of game time.
    engine::Routine ScanObstacles();
    /// The power-up tick: every powerUpsTime seconds of game time.
    engine::Routine SpawnPowerUps();
    const std::vector<engine::Vector2>& GetPowerSpawnPoints() const { return powerSpawnPoints; }

    engine::GameObject* CreateBlue(UnitControlType type, std::shared_ptr<Unit> data, UnitFactory* factory);
    engine::GameObject* CreateRed(UnitControlType type, std::shared_ptr<Unit> data, UnitFactory* factory);
    engine::GameObject* CreateOutsider(UnitControlType type, std::shared_ptr<Unit> data,
                                       UnitFactory* factory);
    /// A new unit for player 1 around the blue spawner, without the battle's listeners.
    engine::GameObject* RespawnPlayer(UnitFactory* factory);
    /// Places one of the kind's bosses around the outsiders' spawner.
    engine::GameObject* CreateBoss();

    /// Every team number hostile to myTeamNum, rising.
    static std::vector<int> GetOpponentTeamsNumbers(int myTeamNum);
    /// True when the numbers differ, or when the other side is the outsiders.
    static bool IsEnemy(int myTeamNum, int enemyTeamNum);
    int GenerateID() { return ++LastUnitID; }
    /// The team of a number, or none for a number outside the list.
    static Team* GetMyTeam(int TeamNumber);
    static void AddUnitToList(engine::GameObject* unit, int TeamNumber);
    /// Removes the first occurrence; a negative team number (a body never given a team) is ignored.
    static void RemoveUnitFromList(engine::GameObject* unit, int TeamNumber);
    /// Credits a kill to the registered unit with this id; nothing when none has it.
    void CreditKillForUnit(int id, ControlType* aiLevel);
    /// The registered unit body with this id, or none.
    game::UnitBody* GetUnitByID(int id) const;
    void CreditPlayerKill();
    void OnPlayerDamageGet(float damage);
    /// Reports the damage taken, then shows the result screen a second later. The mode asks on
    /// every tick its end condition holds; the damage is reported on the first ask only.
    void EndAfterSomeTime();
    /// The battle's end has been asked for.
    bool EndStarted() const { return endStarted; }
    engine::Routine LoadEnd();
    /// The campaign row of the current level of the current unit kind.
    static BattleForces GetCurrentLevel();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "BattleManager"; }
    static void Describe(engine::TypeDescriptor<BattleManager>& d);

private:
    engine::GameObject* CreateUnit(int team, UnitControlType type, std::shared_ptr<Unit> data,
                                   UnitFactory* factory);
    void PlaceAroundSpawner(engine::GameObject* unit, int team) const;
    void AttachPlayerListeners(engine::GameObject* unit);
    engine::GameObject* CreateMap(const std::shared_ptr<engine::Template>& map);

    int _playerCount = 0;
    bool endStarted = false;
    /// The group whose teams AllTeams lists.
    static std::shared_ptr<ITeamGroup> teamGroup;
};

}  // namespace game
