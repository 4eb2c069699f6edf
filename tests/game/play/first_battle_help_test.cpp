// Help for a first battle: the controls of each seat, once per unit kind and kept across runs,
// every time in the sandbox, gone after a few seconds or at the first move; and the split
// screen's word for a player whose unit is gone.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/files/files.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/battle/downed_seat_notice.h"
#include "game/battle/game_info.h"
#include "game/battle/help_record.h"
#include "game/control/input/controls_hint.h"
#include "game/control/input/key_bindings.h"
#include "game/localization/translation_manager.h"
#include "game/persistence/player_prefs_data.h"
#include "game/persistence/player_prefs_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/units/tank_body.h"
#include "play_fixture.h"

using namespace play_test;
using game::GameMode;
using game::GameType;
using game::HelpRecord;
using game::InputScheme;
using game::PlayerMode;

namespace {

struct FirstBattle : PlayFixture {
    game::ControlsHint* Hint() const { return world->FindObjectOfType<game::ControlsHint>(); }
    // Seats count from 0 here while the boxes are named from 1. The lookups are not checked for
    // null, so the battle canvas must already be there.
    std::string SeatText(int seat) const {
        return Find(seat == 0 ? "Seat1" : "Seat2")->Find("Text")->GetComponent<engine::Text>()->text;
    }
    /// A new run of the game over the same save folder: a fresh world, nothing kept in memory.
    void Restart() {
        // TearDown deletes the folder named by saveFolder, so the name is emptied first and put
        // back after SetUp, which lets the final TearDown remove it. An empty name also makes
        // TearDown skip its other save-related resets, such as the unit catalogue. StartData is
        // not called again, since it would switch to a new, empty folder.
        const std::string kept = saveFolder;
        saveFolder.clear();  // kept on disk through the fixture's tear-down
        TearDown();
        SetUp();
        saveFolder = kept;
        engine::Files::SetPersistentDataPath(saveFolder);
    }
};

}  // namespace

TEST_F(FirstBattle, TheControlsShowOncePerKindAndTheRecordOutlivesARestart) {
    StartData();
    StartPlay(GameMode::Battle, PlayerMode::Single, InputScheme::KeyboardMouse, InputScheme::KeyboardArrows,
              OneIdleRed());
    Frame(2);
    ASSERT_TRUE(Hint() && Hint()->Showing()) << "the first tanks battle shows the controls";
    EXPECT_NE(SeatText(0).find("W"), std::string::npos) << SeatText(0);
    EXPECT_FALSE(Shown("Seat2")) << "one player, one box";
    // The record is read back through Load while the battle is still running, so it must be
    // written when the hint appears and not when the battle ends. Each game type has its own mark:
    // showing the tanks' controls leaves ships unmarked.
    EXPECT_TRUE(HelpRecord::Load().WasShown(GameType::Tanks));
    EXPECT_FALSE(HelpRecord::Load().WasShown(GameType::Ships));

    Restart();
    StartPlay(GameMode::CustomBattle, PlayerMode::Single, InputScheme::KeyboardMouse,
              InputScheme::KeyboardArrows, OneIdleRed());
    Frame(2);
    // The hint object must exist even when it stays hidden, so its presence is asserted apart from
    // Showing.
    ASSERT_TRUE(Hint());
    EXPECT_FALSE(Hint()->Showing()) << "the second tanks battle, after a restart, does not";

    Restart();
    StartPlay(GameMode::Tutorial, PlayerMode::Single, InputScheme::Gamepad);
    Frame(2);
    EXPECT_TRUE(Hint()->Showing()) << "the sandbox shows it on every visit";
    EXPECT_TRUE(Shown("SandboxLine")) << "and explains itself";
    // The expected text comes from the translation table, so this check does not depend on the
    // wording.
    EXPECT_NE(SeatText(0).find(game::TranslationManager::Word("Help", "Label.Pad.Fire")), std::string::npos)
        << "a controller seat is told the controller's buttons: " << SeatText(0);
}

// Each seat's text is checked for its own fire keys: Space for the mouse and keyboard seat, R Ctrl
// and Enter for the arrows seat.
TEST_F(FirstBattle, TwoPlayersEachSeeTheirOwnSeatsControls) {
    StartData();
    StartPlay(GameMode::Tutorial, PlayerMode::Dual, InputScheme::KeyboardMouse, InputScheme::KeyboardArrows);
    Frame(2);
    ASSERT_TRUE(Hint()->Showing());
    EXPECT_TRUE(Shown("Seat1") && Shown("Seat2"));
    EXPECT_NE(SeatText(0).find("Space"), std::string::npos) << SeatText(0);
    EXPECT_NE(SeatText(1).find("R Ctrl"), std::string::npos) << SeatText(1);
    EXPECT_NE(SeatText(1).find("Enter"), std::string::npos) << SeatText(1);
}

TEST_F(FirstBattle, RemappedKeysAreTheKeysTheHelpNames) {
    StartData();
    auto* prefs = game::SynchronizersBase::Instance->Get<game::PlayerPrefsSynchronizer>();
    ASSERT_TRUE(prefs);
    game::KeyBindings first = game::KeyBindings::Player1();
    first.forward = engine::KeyCode::I;
    first.fire = engine::KeyCode::None;  // the mouse alone fires
    // Both key sets are stored before StartPlay, so the battle starts with them in place. Seat 0
    // can still fire with the mouse, while seat 1 loses both its fire keys and has no way to fire,
    // which is why the two expect different help lines.
    prefs->SetKeys(0, game::KeyBindings::ToRecord(first));
    game::KeyBindings second = game::KeyBindings::Player2();
    second.fire = engine::KeyCode::None;
    second.fireAlt = engine::KeyCode::None;
    prefs->SetKeys(1, game::KeyBindings::ToRecord(second));
    StartPlay(GameMode::Tutorial, PlayerMode::Dual, InputScheme::KeyboardMouse, InputScheme::KeyboardArrows);
    Frame(2);
    ASSERT_TRUE(Hint()->Showing());
    const std::string one = SeatText(0), two = SeatText(1);
    // Only forward was remapped, so the turning keys must still read A / D beside the new I.
    EXPECT_NE(one.find("I drives, A / D turn"), std::string::npos) << one;
    // The space after W makes the search match the key's name as a word and not a capital W that
    // begins another word.
    EXPECT_EQ(one.find("W "), std::string::npos) << "the old key is not named: " << one;
    EXPECT_NE(one.find(game::TranslationManager::Word("Help", "Label.Mouse.FireMouseOnly")),
              std::string::npos)
        << one;
    EXPECT_EQ(one.find("Space"), std::string::npos) << one;
    EXPECT_NE(two.find(game::TranslationManager::Word("Help", "Label.Arrows.FireUnset")), std::string::npos)
        << "a seat with no fire key is told where to set one: " << two;
}

TEST_F(FirstBattle, TheHintGoesAtTheFirstMoveOrAfterAFewSeconds) {
    StartData();
    StartPlay(GameMode::Tutorial, PlayerMode::Single, InputScheme::KeyboardMouse);
    Frame(2);
    ASSERT_TRUE(Hint()->Showing());
    engine::Input::PressKey(engine::KeyCode::W);
    Frame(1);
    EXPECT_TRUE(Hint()->Showing()) << "a key at once may be held over from the menu";
    engine::Input::ReleaseKey(engine::KeyCode::W);
    // The hint has run 3 frames when this wait begins. Another 40 frames of 0.02 s bring it to
    // 0.86 s, by which time a fresh key press counts as a move.
    Frame(40);
    engine::Input::PressKey(engine::KeyCode::W);
    Frame(1);
    engine::Input::ReleaseKey(engine::KeyCode::W);
    EXPECT_FALSE(Hint()->Showing()) << "the first move puts it away";
    EXPECT_TRUE(Shown("SandboxLine")) << "the sandbox's own line stays";

    // The second half needs an untouched hint, so the whole fixture is rebuilt with a new save
    // folder.
    TearDown();
    SetUp();
    StartData();
    StartPlay(GameMode::Tutorial, PlayerMode::Single, InputScheme::KeyboardMouse);
    Frame(2);
    ASSERT_TRUE(Hint()->Showing());
    // At 0.02 s a frame, 50 frames make one second. With the 2 frames above, the hint is still up
    // at 7.04 s and must be gone at 9.04 s, which brackets the eight-second limit.
    Frame(50 * 7);
    EXPECT_TRUE(Hint()->Showing());
    Frame(50 * 2);
    EXPECT_FALSE(Hint()->Showing()) << "gone after eight seconds untouched";
}

TEST(HelpRecordFile, AnOlderOrDamagedFileReadsAsFarAsItGoes) {
    struct Case {
        const char* text;
        bool tanksShown;
        int shipsBest;
        bool ok;
    };
    // Index 0 of an array belongs to tanks and index 1 to ships. Missing entries, values of the
    // wrong type and a negative best wave fall back to false or 0 without failing the read. Only
    // text that is not JSON, or whose top level is not an object, reports ok as false.
    const Case cases[] = {
        {R"({"ControlsShown": [true, false, false], "BestWave": [0, 12, 0]})", true, 12, true},
        {R"({"ControlsShown": [true]})", true, 0, true},
        {R"({"BestWave": [1, -4, 3]})", false, 0, true},
        {R"({"ControlsShown": "yes", "BestWave": [1, "many"]})", false, 0, true},
        {"not json", false, 0, false},
        {"[1, 2]", false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // It starts as true, so the failing cases pass only if FromJson really writes false.
        bool ok = true;
        HelpRecord r = HelpRecord::FromJson(c.text, &ok);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(r.WasShown(GameType::Tanks), c.tanksShown);
        EXPECT_EQ(r.Best(GameType::Ships), c.shipsBest);
    }
    HelpRecord r;
    r.MarkShown(GameType::Soldiers);
    // OfferWave answers whether the wave beats the stored best: 5 beats 0 and is kept, then 3 is
    // refused and the best stays 5 through the round trip to JSON.
    EXPECT_TRUE(r.OfferWave(GameType::Tanks, 5));
    EXPECT_FALSE(r.OfferWave(GameType::Tanks, 3));
    HelpRecord back = HelpRecord::FromJson(r.ToJson());
    EXPECT_TRUE(back.WasShown(GameType::Soldiers));
    EXPECT_EQ(back.Best(GameType::Tanks), 5);
}

TEST_F(FirstBattle, ADeadPlayersHalfSaysWhatHappensNext) {
    struct Case {
        bool allies;
        const char* key;
    };
    for (Case c : {Case{true, "Label.AllyFightsOn"}, Case{false, "Label.OutOfBattle"}}) {
        SCOPED_TRACE(c.allies ? "allies" : "opponents");
        // The test framework has already run SetUp once, and the second pass needs a clean battle,
        // so every pass starts by rebuilding the fixture.
        TearDown();
        SetUp();
        StartData();
        // Set before StartPlay because it decides whether both players join team 1 or player 2
        // goes to team 2.
        game::GameInfo::PlayersInOneTeam = c.allies;
        StartPlay(GameMode::CustomBattle, PlayerMode::Dual, InputScheme::KeyboardMouse,
                  InputScheme::KeyboardArrows, OneIdleRed());
        Frame(3);
        auto* notice = world->FindObjectOfType<game::DownedSeatNotice>();
        ASSERT_TRUE(notice);
        EXPECT_FALSE(notice->Shown(0) || notice->Shown(1)) << "both fight: nothing to say";
        std::vector<game::TankBody*> players = PlayerTanks(1);
        // As opponents, the players are split over the teams. Adding team 2's tank after team 1's
        // keeps player 2 at index 1 in both cases. The idle red unit is not picked up, since
        // PlayerTanks takes only units under player input.
        if (!c.allies) {
            std::vector<game::TankBody*> red = PlayerTanks(2);
            players.insert(players.end(), red.begin(), red.end());
        }
        ASSERT_EQ(players.size(), 2u);
        players[1]->ReduceHP(1000, -1);
        Frame(3);
        EXPECT_FALSE(notice->Shown(0));
        ASSERT_TRUE(notice->Shown(1)) << "player 2's half tells what happens next";
        EXPECT_EQ(Find("DownRight")->GetComponent<engine::Text>()->text,
                  game::TranslationManager::Word("Help", c.key));
    }
}
