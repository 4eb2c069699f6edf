#include "battle_fixture.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/component_registry.h"
#include "engine/resources/template.h"
#include "game/battle/abstract_game_mode.h"
#include "game/battle/i_game_mode.h"
#include "game/battle/team.h"
#include "game/persistence/mini_game.h"
#include "game/units/pool_dict.h"
#include "game/units/tank.h"

namespace battle_test {

using namespace game;

void TestBoss::Describe(engine::TypeDescriptor<TestBoss>&) {}
// Registers the type under the name that the boss template's JSON uses below.
REGISTER_COMPONENT(TestBoss);

const AbstractPoolDict& StandInBody::GetDict() const { return PoolDict::tank; }

// Reaching exactly zero kills: 10 hp less 10 damage is enough. The value is not held at zero, so
// hp may go negative.
void StandInBody::ReduceHP(float damage, int shooterID) {
    hp -= damage;
    if (hp <= 0) Kill(shooterID);
}

// Die() decides whether this death counts; when it returns false, the object is not destroyed
// here.
void StandInBody::Kill(int shooterID) {
    if (!Die(shooterID)) return;
    if (engine::Engine* w = engine::Engine::Current()) w->Destroy(gameObject());
}

// Remembers whether this player was counted, so that OnDestroy takes back only what was added.
// Without the flag, an input started with no manager and destroyed under one could bring the count
// from 0 to -1.
void StandInPlayerInput::Start() {
    if (BattleManager* m = BattleManager::Instance) {
        m->SetPlayerCount(m->PlayerCount() + 1);
        counted = true;
    }
}

void StandInPlayerInput::OnDestroy() {
    if (!counted) return;
    // Instance is looked up again, because the manager may have gone since Start.
    if (BattleManager* m = BattleManager::Instance) m->SetPlayerCount(m->PlayerCount() - 1);
}

engine::GameObject* StandInFactory::CreateInstance(int TeamNumber, UnitControlType aIDifficulty,
                                                   std::shared_ptr<Unit> data) {
    // Null data means "same as last time": the factory goes on with the unit it was given before.
    if (data) current = data;
    auto unit = engine::GameObject::Create("Unit");
    unit->tag = TeamTag(TeamNumber);
    auto* body = unit->AddComponent<StandInBody>();
    body->TeamNumber = TeamNumber;
    body->ID = TakeNextUnitID();
    body->OpponentTeamsNumbers = OpponentsOf(TeamNumber);
    body->data = current;
    body->driver = aIDifficulty;
    // Only player-driven units get the input component, and with it a place in the player count.
    if (aIDifficulty == UnitControlType::PlayerInput) unit->AddComponent<StandInPlayerInput>();
    // The unit is fully set up before the world takes ownership. After the move `unit` is empty,
    // so the code below uses `placed`.
    engine::GameObject* placed = engine::Engine::Current()->Adopt(std::move(unit));
    if (log) log->push_back({TeamNumber, aIDifficulty, current, engine::Ref<engine::GameObject>(placed)});
    return placed;
}

TestMinigame::TestMinigame() {
    group->TeamBlue.TeamColor = {0, 0, 1, 1};
    group->TeamRed.TeamColor = {1, 0, 0, 1};
    // The "ref" values name children of this same template, so renaming a child means changing
    // both places. The spawners stand at (20, 0), (-20, 0) and (0, 30), and the drop point at (3,
    // 4).
    engine::Json mapJson = engine::Json::parse(R"({
        "name": "Field",
        "components": [{"type": "MapLoadingScript", "MapName": "Field", "Bounds": {"ref": "Bounds"},
                        "GameTypes": [0], "SpawnerRed": {"ref": "Red"}, "SpawnerBlue": {"ref": "Blue"},
                        "SpawnerOutsider": {"ref": "Outsider"}, "DropPoints": [{"ref": "Drop"}]}],
        "children": [{"name": "Red", "position": [20, 0]}, {"name": "Blue", "position": [-20, 0]},
                     {"name": "Outsider", "position": [0, 30]}, {"name": "Drop", "position": [3, 4]},
                     {"name": "Bounds", "components": [{"type": "CameraBounds2D", "scaleBound": [60, 50]}]}]})");
    map = engine::Template::FromJson(mapJson, "Maps/Test/Field");
    engine::Json bossJson = engine::Json::parse(R"({"name": "Boss", "components": [{"type": "TestBoss"}]})");
    bosses.push_back(engine::Template::FromJson(bossJson, "Bosses/Test/Boss"));
    // Two units that differ by file name, so a test can tell which one was built.
    for (const char* name : {"First", "Second"}) {
        auto tank = std::make_shared<Tank>();
        tank->FileName = name;
        units.push_back(tank);
    }
}

std::type_index TestMinigame::GetUnitType() const { return typeid(Tank); }

MiniGame TestMinigame::GameInit() const {
    MiniGame entry;
    entry.GameName = "Test";
    // Repeats the MapName given in the map template.
    entry.MapName = "Field";
    return entry;
}

// The template is ignored, since StandInFactory builds its bodies in code. The factory keeps a
// pointer to `built`, so this minigame must outlive it.
std::unique_ptr<UnitFactory> TestMinigame::GetFactory(std::shared_ptr<engine::Template>,
                                                      std::shared_ptr<Unit> unitData) const {
    auto factory = std::make_unique<StandInFactory>();
    factory->current = std::move(unitData);
    factory->log = &built;
    return factory;
}

void BattleFixture::SetUp() {
    engine::Random::InitState(1234);
    GameInfo::ResetToDefaults();
    BattleHooks::Clear();
    BattleManager::AllTeams.clear();
    world = std::make_unique<engine::Engine>();
    game = std::make_shared<TestMinigame>();
    // The hooks capture this fixture, so they must be cleared before it goes, as TearDown does.
    BattleHooks::ShowLevelLabel = [this](const std::string& text) { heard.labels.push_back(text); };
    BattleHooks::EndBattle = [this] {
        ++heard.endMenus;
        // Stops game time when the battle ends; TearDown sets it back to 1, or the next test would
        // start frozen.
        engine::Time::timeScale = 0.0f;
    };
    BattleHooks::ShowRespawnPanel = [this] { ++heard.respawnPanels; };
    BattleHooks::OnEnemyKilled = [this] { ++heard.enemyKilled; };
    BattleHooks::OnPlayerKilled = [this] { ++heard.playerKilled; };
    BattleHooks::OnPlayerModePlayed = [this](PlayerMode) { ++heard.modePlayed; };
    BattleHooks::Level50Completed = [this] { ++heard.level50; };
    BattleHooks::Level100Completed = [this] { ++heard.level100; };
    BattleHooks::AnimateBossAlert = [this] { ++heard.bossAlerts; };
    BattleHooks::OnDamageGet = [this](float d) { heard.damageReports.push_back(d); };
}

void BattleFixture::TearDown() {
    // The world goes first, while the hooks and team list still stand, because components act on
    // destruction: StandInPlayerInput, for one, lowers the player count.
    world.reset();
    BattleManager::AllTeams.clear();
    BattleHooks::Clear();
    GameInfo::ResetToDefaults();
    engine::Time::timeScale = 1.0f;
}

void BattleFixture::StartBattle(GameMode mode, PlayerMode players, BattleForces forces) {
    GameInfo::SetCurrentGame(game);
    GameInfo::playerMode = players;
    GameInfo::SetGameMode(mode);
    GameInfo::NextGameForces = std::make_shared<BattleForces>(std::move(forces));
    // Created last, once GameInfo holds everything for this battle.
    world->CreateObject("Battle")->AddComponent<BattleManager>();
}

int BattleFixture::Count(int team) const {
    Team* t = BattleManager::GetMyTeam(team);
    // A team that does not exist counts as having no units.
    return t ? t->UnitCount() : 0;
}

// Leaves out empty entries, units without a StandInBody and player-driven ones, so the result can
// be smaller than Count().
std::vector<StandInBody*> BattleFixture::Bodies(int team) const {
    std::vector<StandInBody*> out;
    if (Team* t = BattleManager::GetMyTeam(team))
        for (auto& unit : t->TeamList)
            if (unit)
                if (auto* body = unit->GetComponent<StandInBody>())
                    if (body->driver != UnitControlType::PlayerInput) out.push_back(body);
    return out;
}

void BattleFixture::KillAll(int team, int shooterID) {
    // Bodies() returns a separate list, so a kill that changes TeamList does not disturb this
    // loop. Player-driven units are spared.
    for (StandInBody* body : Bodies(team)) body->Kill(shooterID);
}

}  // namespace battle_test
