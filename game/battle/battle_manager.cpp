/*
 * Builds the battlefield for one battle and keeps the shared list of teams and their units. Awake
 * takes the current mode, lets it choose its level, then prepares teams, map, factory and
 * pathfinding grid, in that order because each step uses what an earlier one set. Start makes the
 * human players' units before it starts the mode, and two endless routines then tick the mode.
 * Each unit creator ends in the same placement step, which looks for a spot clear of the bodies
 * already on the field. The team list is static, so the lookups work without a manager at hand.
 */
#include "game/battle/battle_manager.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/pathfinding/pathfinder.h"
#include "engine/reflect/component_registry.h"
#include "engine/scene/engine.h"
#include "game/battle/abstract_minigame.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/collection_links.h"
#include "game/battle/game_info.h"
#include "game/battle/i_game_mode.h"
#include "game/battle/i_team_group.h"
#include "game/battle/map_loading_script.h"
#include "game/battle/spawn_spot.h"
#include "game/battle/team.h"
#include "game/battle/team_shape_marker.h"
#include "game/battle/unit_factory.h"
#include "game/control/ai/target_index.h"
#include "game/persistence/statistics_diplomat.h"
#include "game/runtime/resources_manager.h"
#include "game/runtime/spawn_template.h"
#include "game/units/poolable.h"
#include "game/units/shoot_module.h"
#include "game/units/unit_body.h"

namespace game {

BattleManager* BattleManager::Instance = nullptr;
// Plain pointers into the teams of teamGroup. Nothing clears either at the end of a battle; the
// next GameWorldPreparation replaces both.
std::vector<Team*> BattleManager::AllTeams;
std::shared_ptr<ITeamGroup> BattleManager::teamGroup;

BattleManager::BattleManager() = default;
BattleManager::~BattleManager() = default;

void BattleManager::Describe(engine::TypeDescriptor<BattleManager>&) {}
REGISTER_COMPONENT(BattleManager);

void BattleManager::Awake() {
    // The first manager to wake keeps the slot; a second one alive at the same time does not
    // displace it.
    if (!Instance) Instance = this;
    // The computer players search the battle's units on a grid rebuilt as they move.
    TargetIndex::Shared().enabled = true;
    TargetIndex::Shared().MarkChanged();
    SelectedGameMode = GameInfo::gameModeClass;
    // Must run before GameWorldPreparation: the campaign mode sets the level and the map name
    // here, and the map is loaded right after.
    if (SelectedGameMode) SelectedGameMode->_Awake();
    GameWorldPreparation();
}

// A manager that never held the slot leaves it alone, and the index stays enabled as long as
// another manager is registered.
void BattleManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    if (!Instance) TargetIndex::Shared().enabled = false;
}

void BattleManager::GameWorldPreparation() {
    std::shared_ptr<AbstractMinigame> g = GameInfo::CurrentGame;
    if (!g) {
        engine::Debug::LogError("BattleManager: no current game to prepare the battle for");
        return;
    }
    // The group is kept with the list, so the teams outlive the battle as the list does.
    teamGroup = g->GetTeamGroup();
    AllTeams = teamGroup ? teamGroup->GetTeamsList() : std::vector<Team*>{};
    // The team objects can be the ones of the previous battle, so their joined counts start again
    // from zero.
    for (Team* team : AllTeams)
        if (team) team->UnitsJoined = 0;
    if (!teamGroup) engine::Debug::LogError("BattleManager: the unit kind has no team group");
    // Needs AllTeams filled, since it writes the map's spawners into the teams.
    PrepareMap();
    // Loaded now rather than by the first shot or power-up, which would stall that frame.
    ShootModule::PreloadSounds();
    ResourcesManager::Instance();
    SpawnTemplate(g->GetPool(), gameObject());
    UnitBody = g->GetPrefab();
    AllUnitsData = g->GetAllUnitsData();
    // Without unit data the factory gets null for its default unit, so callers then have to name
    // the unit themselves.
    Factory = g->GetFactory(UnitBody, AllUnitsData.empty() ? nullptr : AllUnitsData.front());
    if (engine::Pathfinder* pathfinder = engine::Pathfinder::active) {
        // Centre and size come before Scan, which marks nodes on the grid as it is laid out at
        // that moment.
        pathfinder->Graph().SetCenter(g->PathfinderPos());
        pathfinder->Graph().SetDimensions(g->PathfinderGridWidth(), g->PathfinderGridHeight(),
                                          g->PathfinderNodeSize());
        // The map is in the world by now, so its obstacles mark their nodes.
        pathfinder->Scan();
    }
    StartCoroutine(ScanObstacles());
    StartCoroutine(SpawnPowerUps());
}

engine::GameObject* BattleManager::CreateMap(const std::shared_ptr<engine::Template>& map) {
    return map ? SpawnTemplate(map, nullptr) : nullptr;
}

// Falls back to the default map when the named one cannot be made. Without a map or its descriptor
// it returns early and leaves spawners, drop points and Bounds as they were.
void BattleManager::PrepareMap() {
    std::shared_ptr<AbstractMinigame> g = GameInfo::CurrentGame;
    if (!g) return;
    engine::GameObject* map = CreateMap(g->GetMapByName());
    if (!map) map = CreateMap(g->GetMapDefault());
    if (!map) {
        engine::Debug::LogError("BattleManager: no map could be created");
        return;
    }
    MapLoadingScript* descriptor = map->GetComponentInChildren<MapLoadingScript>(true);
    if (!descriptor) {
        engine::Debug::LogError("BattleManager: map '" + map->name + "' has no MapLoadingScript");
        return;
    }
    // The order is the team numbering: 0 outsiders, 1 blue, 2 red. Swapping entries would make
    // teams appear at each other's spawners.
    engine::Ref<engine::GameObject> spawners[3] = {descriptor->SpawnerOutsider, descriptor->SpawnerBlue,
                                                   descriptor->SpawnerRed};
    for (size_t t = 0; t < 3 && t < AllTeams.size(); ++t)
        if (AllTeams[t]) AllTeams[t]->Spawner = spawners[t];
    // Positions are copied, so moving a drop point object later has no effect on where power-ups
    // may land.
    powerSpawnPoints.clear();
    for (const auto& point : descriptor->DropPoints)
        if (point) powerSpawnPoints.push_back(point->transform.GetPosition());
    Bounds = descriptor->Bounds;
}

// Old results are cleared before any unit exists to add to them. In a mode that is neither Single
// nor Dual no human unit is made, and the battle still starts.
void BattleManager::Start() {
    GameInfo::ClearResults();
    if (BattleHooks::ResumeGame) BattleHooks::ResumeGame();
    if (GameInfo::playerMode == PlayerMode::Single) {
        engine::GameObject* p1 = CreateBlue(UnitControlType::PlayerInput,
                                            collection::UnitByName(GameInfo::VehicleNameP1), Factory.get());
        AttachPlayerListeners(p1);
    } else if (GameInfo::playerMode == PlayerMode::Dual) {
        const bool oneTeam = GameInfo::PlayersInOneTeam;
        // Player 1 is placed before player 2 is made, so the second placement already sees the
        // first hull when both share a team.
        engine::GameObject* p1 = CreateBlue(UnitControlType::PlayerInput,
                                            collection::UnitByName(GameInfo::VehicleNameP1), Factory.get());
        std::shared_ptr<Unit> second = collection::UnitByName(GameInfo::VehicleNameP2);
        engine::GameObject* p2 = oneTeam ? CreateBlue(UnitControlType::PlayerInput, second, Factory.get())
                                         : CreateRed(UnitControlType::PlayerInput, second, Factory.get());
        AttachPlayerListeners(p1);
        AttachPlayerListeners(p2);
    }
    if (SelectedGameMode) SelectedGameMode->_Start(GameInfo::NextGameForces);
}

// Tells the mode on each call with 0 or less, not only on the change, so setting 0 twice reports
// twice.
void BattleManager::SetPlayerCount(int value) {
    _playerCount = value;
    if (_playerCount <= 0 && SelectedGameMode) SelectedGameMode->OnPlayersKilled();
}

void BattleManager::AddCorpse(engine::GameObject* t) {
    engine::Ref<engine::GameObject> pushedOut = CorpsesManager.Force(engine::Ref<engine::GameObject>(t));
    // Null covers both cases with nothing to remove: no wreck was pushed out, or the one pushed
    // out is already gone.
    engine::GameObject* old = pushedOut.Get();
    if (!old) return;
    // A pooled wreck goes back to be shown again; any other leaves for good.
    if (auto* pooled = old->GetComponent<Poolable>())
        pooled->ReturnToPool();
    else if (engine::Engine* world = engine::Engine::Current())
        world->Destroy(old);
}

engine::Routine BattleManager::ScanObstacles() {
    for (;;) {
        // The wait comes first, so the mode is not updated during Awake, before its _Start. It is
        // also the only point where this endless loop gives control back.
        co_await engine::WaitForSeconds(1.0f);
        if (SelectedGameMode) SelectedGameMode->_Update();
    }
}

engine::Routine BattleManager::SpawnPowerUps() {
    for (;;) {
        // Attempts come at about 25, 50 and 75 seconds; whether anything drops is left to the
        // mode.
        co_await engine::WaitForSeconds(powerUpsTime);
        if (SelectedGameMode) SelectedGameMode->SpawnPowerUps();
    }
}

namespace {

/// A unit's footprint, measured once a frame: a wave of N units placed in one frame would
/// otherwise measure every unit on the field N times. Colliders and scale stay as they are
/// within the frame a unit is measured in (its factory has finished with it by then).
float FrameFootprint(const engine::GameObject& unit) {
    struct Known {
        const engine::GameObject* unit;
        uint64_t id;
        float radius;
    };
    static std::vector<Known> known;  // by address
    static int64_t frame = -1;
    static const engine::Engine* world = nullptr;
    // A new frame or another engine drops every entry, so a radius is not carried past the frame
    // it was measured in.
    if (frame != engine::Time::frameCount || world != engine::Engine::Current()) {
        known.clear();
        frame = engine::Time::frameCount;
        world = engine::Engine::Current();
    }
    auto it = std::lower_bound(known.begin(), known.end(), &unit,
                               [](const Known& k, const engine::GameObject* u) { return k.unit < u; });
    // The id is compared as well as the address, because a new object can take the address of one
    // freed earlier in the same frame.
    if (it != known.end() && it->unit == &unit && it->id == unit.GetInstanceID()) return it->radius;
    const Known now{&unit, unit.GetInstanceID(), FootprintRadius(unit)};
    // Same address but another id: the stale entry is overwritten in place. Otherwise the insert
    // goes at the lower bound, which keeps the list sorted for the next search.
    if (it != known.end() && it->unit == &unit)
        *it = now;
    else
        known.insert(it, now);
    return now.radius;
}

}  // namespace

void BattleManager::PlaceAroundSpawner(engine::GameObject* unit, int team) const {
    // Stays at its default value when the team or its spawner is missing, so the unit is still
    // placed.
    engine::Vector2 centre;
    if (Team* t = GetMyTeam(team); t && t->Spawner) centre = t->Spawner->transform.GetPosition();
    // Units made together (the players, a wave) have not started yet, so they are found as
    // bodies on the field rather than in the team lists. Physics would shove overlapping hulls
    // apart, throwing them sideways on their first steps.
    std::vector<TakenSpot> taken;
    if (engine::Engine* world = engine::Engine::Current())
        for (game::UnitBody* other : world->FindObjectsOfType<game::UnitBody>()) {
            engine::GameObject* object = other->gameObject();
            // The unit itself is already among the bodies found and would block its own spot;
            // dying objects are about to free theirs.
            if (object == unit || object->IsDestroying()) continue;
            taken.push_back({object->transform.GetPosition(), FrameFootprint(*object)});
        }
    // With a spawner at (10, 4) and a range of 2.5, the square runs from 7.5 to 12.5 across and
    // from 1.5 to 6.5 up.
    unit->transform.SetPosition(ChooseSpawnSpot(centre, spawn_range, FrameFootprint(*unit), taken));
}

// A null factory means the battle's own. The unit is made first and placed afterwards, because
// placement measures its footprint. Returns null when there is no factory or the factory makes
// nothing.
engine::GameObject* BattleManager::CreateUnit(int team, UnitControlType type, std::shared_ptr<Unit> data,
                                              UnitFactory* factory) {
    UnitFactory* f = factory ? factory : Factory.get();
    if (!f) {
        engine::Debug::LogError("BattleManager: no unit factory");
        return nullptr;
    }
    engine::GameObject* unit = f->CreateInstance(team, type, std::move(data));
    if (unit) PlaceAroundSpawner(unit, team);
    return unit;
}

engine::GameObject* BattleManager::CreateBlue(UnitControlType type, std::shared_ptr<Unit> data,
                                              UnitFactory* factory) {
    return CreateUnit(TeamBlue, type, std::move(data), factory);
}

engine::GameObject* BattleManager::CreateRed(UnitControlType type, std::shared_ptr<Unit> data,
                                             UnitFactory* factory) {
    return CreateUnit(TeamRed, type, std::move(data), factory);
}

engine::GameObject* BattleManager::CreateOutsider(UnitControlType type, std::shared_ptr<Unit> data,
                                                  UnitFactory* factory) {
    return CreateUnit(TeamOutsiders, type, std::move(data), factory);
}

engine::GameObject* BattleManager::RespawnPlayer(UnitFactory* factory) {
    return CreateUnit(TeamBlue, UnitControlType::PlayerInput, collection::UnitByName(GameInfo::VehicleNameP1),
                      factory);
}

engine::GameObject* BattleManager::CreateBoss() {
    std::shared_ptr<AbstractMinigame> g = GameInfo::CurrentGame;
    std::vector<std::shared_ptr<engine::Template>> bosses =
        g ? g->GetBosses() : std::vector<std::shared_ptr<engine::Template>>{};
    if (bosses.empty()) {
        // Every kind ships a boss; without one the battle goes on rather than failing here.
        engine::Debug::LogError("BattleManager: no boss template for this unit kind");
        return nullptr;
    }
    // The upper bound is excluded: with 3 bosses the pick is 0, 1 or 2. A single boss is taken
    // without a draw.
    size_t pick = bosses.size() > 1 ? size_t(engine::Random::Range(0, int(bosses.size()))) : 0;
    engine::GameObject* boss = SpawnTemplate(bosses[pick], nullptr);
    // The boss bypasses the unit factory; the team number given here only selects the spawner to
    // place it around.
    if (boss) PlaceAroundSpawner(boss, TeamOutsiders);
    return boss;
}

// With three teams, blue (1) gets 0 and 2, while the outsiders (0) get 0, 1 and 2, since outsiders
// are hostile to one another too.
std::vector<int> BattleManager::GetOpponentTeamsNumbers(int myTeamNum) {
    std::vector<int> result;
    for (int t = 0; t < int(AllTeams.size()); ++t)
        if (IsEnemy(myTeamNum, t)) result.push_back(t);
    return result;
}

bool BattleManager::IsEnemy(int myTeamNum, int enemyTeamNum) {
    return myTeamNum != enemyTeamNum || enemyTeamNum == 0;
}

// An entry inside the range can itself be null, so callers check the result in either case.
Team* BattleManager::GetMyTeam(int TeamNumber) {
    if (TeamNumber < 0 || TeamNumber >= int(AllTeams.size())) return nullptr;
    return AllTeams[size_t(TeamNumber)];
}

void BattleManager::AddUnitToList(engine::GameObject* unit, int TeamNumber) {
    if (Team* team = GetMyTeam(TeamNumber)) {
        team->TeamList.push_back(engine::Ref<engine::GameObject>(unit));
        // Counts units that ever joined; RemoveUnitFromList does not lower it. The list is not
        // checked for duplicates, so adding a unit twice stores and counts it twice.
        team->UnitsJoined += 1;
        TargetIndex::Shared().MarkChanged();
        TeamShapeMarker::AttachIfWanted(unit, TeamNumber);
    }
}

void BattleManager::RemoveUnitFromList(engine::GameObject* unit, int TeamNumber) {
    Team* team = GetMyTeam(TeamNumber);
    if (!team) return;
    auto& list = team->TeamList;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->Id() == unit->GetId()) {
            // Erasing invalidates the iterator, so the loop has to end here.
            list.erase(it);
            TargetIndex::Shared().MarkChanged();
            return;
        }
}

// Reached through the kill listener on a human player's unit. The count in battleStats is what the
// result screen later pays for.
void BattleManager::CreditPlayerKill() {
    GameInfo::battleStats.VehiclesDestroyed += 1;
    StatisticsDiplomat::AddUnitsKilled();
    if (BattleHooks::OnEnemyKilled) BattleHooks::OnEnemyKilled();
}

void BattleManager::OnPlayerDamageGet(float damage) { playerDamageGot += damage; }

// Each call starts another LoadEnd, so the EndBattle hook can run more than once per battle; only
// the damage report is held to the first call. The total is rounded there, not per hit: hits of
// 0.4 and 0.4 report 1.
void BattleManager::EndAfterSomeTime() {
    // A second report would count the battle's damage twice towards the achievements.
    const bool first = !endStarted;
    endStarted = true;
    if (first && BattleHooks::OnDamageGet)
        BattleHooks::OnDamageGet(float(engine::Mathf::RoundToInt(playerDamageGot)));
    StartCoroutine(LoadEnd());
}

engine::Routine BattleManager::LoadEnd() {
    co_await engine::WaitForSeconds(1.0f);
    if (BattleHooks::EndBattle) BattleHooks::EndBattle();
}

BattleForces BattleManager::GetCurrentLevel() { return GameInfo::GetLevelBattleForces(GameInfo::Level); }

}  // namespace game
