// Simulated battles seat the unit a player of the save would take, on the map asked for, and a
// batch of them starts every battle from the same save.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/files/folder_snapshot.h"
#include "game/battle/battle_simulation.h"
#include "game/battle/game_info.h"
#include "game/runtime/dont_destroy_on_load.h"
#include "game/shipped_data.h"

namespace {

class SimulationSeats : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(shipped.Enter("skirmish-seats")); }
    void TearDown() override {
        // The battle choices are global, so they are reset even when a case stopped at a failed
        // assertion before doing so itself.
        game::GameInfo::ResetToDefaults();
        shipped.Leave();
    }
    // The settings come in by value, so the level filled in here and the short time limit stay out
    // of the caller's copy. Each call seeds the generator and clears the objects kept from the
    // last battle, so the cases in a table do not affect one another.
    static game::SimulationReport Fight(game::SimulationSettings s) {
        s.level = s.level.value_or(1);
        s.maxSeconds = 5;  // the seats are chosen before the first frame; the fight itself is not looked at
        engine::Random::InitState(s.seed);
        game::DontDestroyOnLoad::instances.clear();
        game::SimulationReport report = game::RunSimulation(s);
        game::GameInfo::ResetToDefaults();
        return report;
    }
    test_support::ShippedData shipped;
    engine::LogCapture quiet;
};

TEST_F(SimulationSeats, AFreshSaveFightsWithANewPlayersUnits) {
    struct Case {
        game::GameType kind;
        const char* unit;
    } cases[] = {{game::GameType::Tanks, "TinyGunner"},
                 {game::GameType::Ships, "Sloop"},
                 {game::GameType::Soldiers, "Rookie"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(game::KindName(c.kind));
        game::SimulationSettings s;
        s.kind = c.kind;
        // No unit is named in the settings, so the seat has to be filled from the save, which is
        // fresh in this fixture.
        game::SimulationReport report = Fight(s);
        EXPECT_FALSE(report.brokenData) << report.error;
        EXPECT_EQ(report.seatUnit, c.unit);
        EXPECT_EQ(report.cardLevel, 0);
        EXPECT_EQ(report.playerLevel, 1);
        // The tally is looked up by side and then by unit name, so this shows that the unit was
        // really made for blue and not just named in the report.
        EXPECT_EQ(report.units[1][c.unit].made >= 1, true) << report.ToJson();
    }
}

TEST_F(SimulationSeats, TheChosenUnitLevelsAndMapAreFought) {
    game::SimulationSettings s;
    s.kind = game::GameType::Ships;
    s.unit = "Galleon";
    s.map = "Strait";
    s.cardLevel = 3;
    s.playerLevel = 6;
    game::SimulationReport report = Fight(s);
    // The test stops here on broken data, since the seat, map and levels in the report would then
    // say nothing about the request.
    ASSERT_FALSE(report.brokenData) << report.error;
    EXPECT_EQ(report.seatUnit, "Galleon");
    EXPECT_EQ(report.map, "Strait");
    EXPECT_EQ(report.cardLevel, 3);
    EXPECT_EQ(report.playerLevel, 6);
}

TEST_F(SimulationSeats, AnUnknownUnitOrMapIsBrokenDataNotAnotherBattle) {
    struct Case {
        const char* unit;
        const char* map;
        const char* says;
    } cases[] = {{"Dreadnought", "", "no tanks unit named 'Dreadnought'"},
                 {"Sloop", "", "no tanks unit named 'Sloop'"},
                 {"", "Atlantis", "no tanks map named 'Atlantis'"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        // The kind is left at its default, which the expected messages show to be tanks. Sloop is
        // a real unit, but of the ships, so its case proves that names are looked up within the
        // kind being fought.
        game::SimulationSettings s;
        s.unit = c.unit;
        s.map = c.map;
        game::SimulationReport report = Fight(s);
        EXPECT_TRUE(report.brokenData);
        EXPECT_EQ(report.error, c.says);
        // No frame may have run: the bad name has to be rejected before the fight, not replaced by
        // some default unit or map.
        EXPECT_EQ(report.frames, 0);
    }
}

// Between taking and restoring, one file is changed, one is added, one is deleted and a skipped
// one is rewritten, so each way a folder can differ is covered.
TEST(FolderSnapshot, PutsTheFolderBackAsItWas) {
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/skirmish-snapshot-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const fs::path root = pattern;
    auto write = [](const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the snapshot or a read looks at it. Opening it also empties an existing
        // file.
        std::ofstream(p) << text;
    };
    auto read = [](const fs::path& p) {
        std::ifstream in(p);
        // A missing file reads as an empty string, so a file that was not brought back fails its
        // comparison.
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    write(root / "gprgs.png", "level 1");
    write(root / "Units" / "Sloop.vrkfx", "cards 1");
    write(root / "game.lock", "held");
    engine::FolderSnapshot snapshot;
    std::string error;
    // The skip list names the lock file, which is therefore neither stored nor put back.
    ASSERT_TRUE(snapshot.Take(root.string(), {"game.lock"}, &error)) << error;
    write(root / "gprgs.png", "level 2");
    write(root / "Units" / "Brig.vrkfx", "won in battle");
    write(root / "game.lock", "held again");
    fs::remove(root / "Units" / "Sloop.vrkfx");
    ASSERT_TRUE(snapshot.Restore(&error)) << error;
    EXPECT_EQ(read(root / "gprgs.png"), "level 1");
    EXPECT_EQ(read(root / "Units" / "Sloop.vrkfx"), "cards 1");
    EXPECT_FALSE(fs::exists(root / "Units" / "Brig.vrkfx")) << "made after the snapshot";
    EXPECT_EQ(read(root / "game.lock"), "held again") << "a skipped file is left alone";
    fs::remove_all(root);
}

}  // namespace
