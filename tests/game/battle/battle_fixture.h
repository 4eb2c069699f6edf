#pragma once

// A battle scene without a window: a code-made catalogue entry (teams, a small map, a factory of
// stand-in bodies, a settable campaign table) under the real battle manager and modes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/engine.h"
#include "game/battle/abstract_minigame.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/battle_manager.h"
#include "game/battle/game_info.h"
#include "game/battle/team_group.h"
#include "game/battle/unit_factory.h"
#include "game/units/unit_body.h"

namespace battle_test {

/// A unit body that dies when told to; registers with its team like every body.
class StandInBody : public game::UnitBody {
public:
    game::Unit* GetUnitData() const override { return data.get(); }
    void SetUnitData(std::shared_ptr<game::Unit> d) override { data = std::move(d); }
    const game::AbstractPoolDict& GetDict() const override;
    void ReduceHP(float damage, int shooterID) override;
    void CriticalReduceHP(float damage, int shooterID) override { ReduceHP(damage, shooterID); }
    void RotateGuns(engine::GameObject*) override {}
    bool SetMaxHealth() override { return true; }
    bool Set2XDamage() override { return true; }

    /// Dies from a shot of shooterID, as a body whose health ran out.
    void Kill(int shooterID);

    float hp = 1.0f;
    game::UnitControlType driver = game::UnitControlType::Easy;
    std::shared_ptr<game::Unit> data;
};

/// A boss: puts itself on red when created and takes no id.
class TestBoss : public StandInBody {
public:
    void Awake() override { TeamNumber = 2; }
    const char* TypeName() const override { return "TestBoss"; }
    static void Describe(engine::TypeDescriptor<TestBoss>& d);
};

/// Counts human units in the battle manager, as the player input drivers do.
class StandInPlayerInput : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

private:
    bool counted = false;
};

/// One unit the factory built.
struct Built {
    int team;
    game::UnitControlType driver;
    std::shared_ptr<game::Unit> data;
    engine::Ref<engine::GameObject> unit;
};

class StandInFactory : public game::UnitFactory {
public:
    StandInFactory() : UnitFactory(nullptr, nullptr) {}
    std::shared_ptr<game::Unit> GetUnitData() const override { return current; }
    void SetUnitData(std::shared_ptr<game::Unit> data) override { current = std::move(data); }
    engine::GameObject* CreateInstance(int TeamNumber, game::UnitControlType aIDifficulty,
                                       std::shared_ptr<game::Unit> data) override;
    engine::GameObject* CreateStaticUnit(engine::GameObject*, std::shared_ptr<game::Unit>) override {
        return nullptr;
    }

    std::shared_ptr<game::Unit> current;
    std::vector<Built>* log = nullptr;
};

/// The catalogue entry of the test battles.
class TestMinigame : public game::AbstractMinigame {
public:
    TestMinigame();
    game::GameType GetGameType() const override { return game::GameType::Tanks; }
    std::type_index GetUnitType() const override;
    game::MiniGame GameInit() const override;
    float PathfinderNodeSize() const override { return 1.0f; }
    int PathfinderGridHeight() const override { return 10; }
    int PathfinderGridWidth() const override { return 10; }
    engine::Vector2 PathfinderPos() const override { return {}; }
    std::shared_ptr<engine::Template> GetPool() const override { return nullptr; }
    std::shared_ptr<engine::Template> GetPrefab() const override { return nullptr; }
    std::vector<std::shared_ptr<engine::Template>> GetBosses() const override { return bosses; }
    std::vector<std::shared_ptr<game::Unit>> GetAllUnitsData() const override { return units; }
    std::shared_ptr<game::ITeamGroup> GetTeamGroup() const override { return group; }
    engine::Vector2 PowerUpScale() const override { return {1, 1}; }
    std::vector<std::shared_ptr<engine::Template>> GetAllMaps() const override { return {map}; }
    const std::vector<game::MapPreview>* GetMapPreviews() const override { return nullptr; }
    std::shared_ptr<engine::Template> GetMapByName() const override { return map; }
    std::shared_ptr<engine::Template> GetMapDefault() const override { return map; }
    std::unique_ptr<game::UnitFactory> GetFactory(std::shared_ptr<engine::Template>,
                                                  std::shared_ptr<game::Unit> unitData) const override;
    std::unique_ptr<game::UnitFactory> GetFactory() const override { return GetFactory(nullptr, nullptr); }
    std::string GetViewsPath() const override { return ""; }
    std::vector<game::BattleForces> GetBattleForces() const override { return table; }
    const char* Name() const override { return "TestMinigame"; }

    std::shared_ptr<game::TeamGroup> group = std::make_shared<game::TeamGroup>();
    std::shared_ptr<engine::Template> map;
    std::vector<std::shared_ptr<engine::Template>> bosses;
    std::vector<std::shared_ptr<game::Unit>> units;
    std::vector<game::BattleForces> table;
    mutable std::vector<Built> built;
};

/// What the battle told the systems around it.
struct Heard {
    std::vector<std::string> labels;
    int endMenus = 0;
    int respawnPanels = 0;
    int enemyKilled = 0;
    int playerKilled = 0;
    int modePlayed = 0;
    int level50 = 0;
    int level100 = 0;
    int bossAlerts = 0;
    std::vector<float> damageReports;
};

class BattleFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Prepares the battle scene with a mode and forces; the manager starts on the first frame.
    void StartBattle(game::GameMode mode, game::PlayerMode players, game::BattleForces forces);
    /// Runs whole seconds of game time.
    void RunSeconds(float seconds) { world->RunFrames(int64_t(seconds / 0.02f + 0.5f)); }

    int Count(int team) const;
    /// The live units of a team that are computer-driven.
    std::vector<StandInBody*> Bodies(int team) const;
    void KillAll(int team, int shooterID = -1);
    game::BattleManager& Manager() const { return *game::BattleManager::Instance; }

    std::unique_ptr<engine::Engine> world;
    std::shared_ptr<TestMinigame> game;
    Heard heard;
};

}  // namespace battle_test
