// The result screen's line of what happened: the winner of a battle of two opponents, the side
// that won a custom battle, the survival wave reached and the best so far; and a screen that is
// filled before it is ever drawn.

#include <gtest/gtest.h>

#include "engine/files/files.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/battle/abstract_game_mode.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/game_info.h"
#include "game/battle/help_record.h"
#include "game/localization/translation_manager.h"
#include "play_fixture.h"

using namespace play_test;
using game::GameInfo;
using game::GameMode;
using game::PlayerMode;

namespace {

struct Summary : PlayFixture {
    /// The canvas, then the end of a battle; nothing drawn or stepped after the end.
    void End(GameMode mode, PlayerMode players, bool oneTeam, int winner, int wave = 0) {
        TearDown();
        SetUp();
        StartData();
        GameInfo::SetGameMode(mode);
        GameInfo::playerMode = players;
        GameInfo::PlayersInOneTeam = oneTeam;
        StartCanvasOnly();
        Frame(2);
        if (auto* m = dynamic_cast<game::AbstractGameMode*>(GameInfo::gameModeClass.get()))
            m->redWaveNum = wave;
        GameInfo::battleStats.TimePlayed = 90;
        GameInfo::battleStats.TeamWinner = winner;
        game::BattleHooks::EndBattle();
    }
    std::string Outcome() const {
        engine::GameObject* o = Find("Outcome");
        return o && o->IsActiveInHierarchy() ? o->GetComponent<engine::Text>()->text : "";
    }
    static std::string Word(const char* key) { return game::TranslationManager::Word("Result", key); }
};

}  // namespace

TEST_F(Summary, OpponentsBattlesNameTheWinningPlayer) {
    struct Case {
        GameMode mode;
        PlayerMode players;
        bool oneTeam;
        int winner;
        const char* key;  // none: no line
    };
    const Case cases[] = {
        {GameMode::Battle, PlayerMode::Dual, false, 1, "Label.Player1Wins"},
        {GameMode::Battle, PlayerMode::Dual, false, 2, "Label.Player2Wins"},
        // A custom battle ended by red's defeat leaves no winner written: blue won it.
        {GameMode::CustomBattle, PlayerMode::Dual, false, 0, "Label.Player1Wins"},
        {GameMode::CustomBattle, PlayerMode::Dual, false, 2, "Label.Player2Wins"},
        {GameMode::CustomBattle, PlayerMode::Single, true, 2, "Label.RedWins"},
        {GameMode::CustomBattle, PlayerMode::Single, true, 0, "Label.BlueWins"},
        {GameMode::Battle, PlayerMode::Dual, true, 1, nullptr},
        {GameMode::Battle, PlayerMode::Single, true, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.mode)) + " players " + std::to_string(int(c.players)) + " winner " +
                     std::to_string(c.winner));
        End(c.mode, c.players, c.oneTeam, c.winner);
        EXPECT_EQ(Outcome(), c.key ? Word(c.key) : "");
    }
}

TEST_F(Summary, SurvivalShowsTheWaveReachedAndTheBestSoFar) {
    End(GameMode::Survival, PlayerMode::Single, true, 2, 7);
    EXPECT_EQ(Outcome(), game::FormatText(Word("Label.WaveReached"), {"7"}) + "   " +
                             game::FormatText(Word("Label.BestWave"), {"7"}));
    EXPECT_EQ(game::HelpRecord::Load().Best(game::GameType::Tanks), 7);
    // A later, shorter run over the same saves.
    const std::string kept = saveFolder;
    saveFolder.clear();  // kept on disk through the tear-down
    TearDown();
    SetUp();
    saveFolder = kept;
    engine::Files::SetPersistentDataPath(saveFolder);
    GameInfo::SetGameMode(GameMode::Survival);
    GameInfo::playerMode = PlayerMode::Single;
    StartCanvasOnly();
    Frame(2);
    dynamic_cast<game::AbstractGameMode*>(GameInfo::gameModeClass.get())->redWaveNum = 4;
    GameInfo::battleStats.TeamWinner = 2;
    game::BattleHooks::EndBattle();
    EXPECT_EQ(Outcome(), game::FormatText(Word("Label.WaveReached"), {"4"}) + "   " +
                             game::FormatText(Word("Label.BestWave"), {"7"}));
}

TEST_F(Summary, TheScreenIsFilledBeforeItIsFirstDrawn) {
    End(GameMode::Battle, PlayerMode::Single, true, 1);
    // No frame has run since the end: what a picture would show now.
    EXPECT_TRUE(Shown("PanelVictory"));
    EXPECT_FALSE(Shown("PanelDefeat"));
    EXPECT_FALSE(Shown("PanelBattleEnded")) << "the template's headings never show together";
    EXPECT_NE(Find("CoinsItem")->Find("Value")->GetComponent<engine::Text>()->text, "0");
    EXPECT_EQ(Find("Level")->Find("Caption")->GetComponent<engine::Text>()->text, Word("Label.YourLevel"))
        << "the player's level is labelled apart from the campaign level";
}
