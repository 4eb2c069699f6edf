/*
 * Composes the one line that says how a battle ended and writes it to a label. Render works the
 * line out once, leaving the wording to Line, and keeps it for later calls; Line turns to
 * WinningTeam for the side. The facts come from the shared GameInfo, so the battle's results must
 * stand there before the first Render, which Start triggers if nothing called it sooner.
 */
#include "game/battle/result_summary.h"

#include <algorithm>

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/battle/abstract_game_mode.h"
#include "game/battle/game_info.h"
#include "game/battle/help_record.h"
#include "game/localization/translation_manager.h"

namespace game {

void ResultSummary::Describe(engine::TypeDescriptor<ResultSummary>& d) {
    d.Field("outcome", &ResultSummary::outcome);
}
REGISTER_COMPONENT(ResultSummary);

namespace {
std::string Word(const char* key) { return TranslationManager::Word("Result", key); }

// The side that won: a campaign or survival battle names it; a custom battle ends either with
// blue beaten (red's win) or with red beaten, which leaves no winner written.
int WinningTeam() {
    int winner = GameInfo::battleStats.TeamWinner;
    // In a custom battle a TeamWinner of 0 counts as 1 and only 2 stays 2; in other modes 0 passes
    // through and Line answers with nothing.
    if (GameInfo::gameMode == GameMode::CustomBattle && winner != 2) return 1;
    return winner;
}
}  // namespace

std::string ResultSummary::Line(int bestWave, int waveReached) {
    if (!GameInfo::NoContest.empty()) return {};
    // The best shown is the larger of the two waves, so a record just beaten reads right: best 7
    // and reached 9 gives 9 for both.
    if (GameInfo::gameMode == GameMode::Survival)
        return FormatText(Word("Label.WaveReached"), {std::to_string(waveReached)}) + "   " +
               FormatText(Word("Label.BestWave"), {std::to_string(std::max(bestWave, waveReached))});
    const int winner = WinningTeam();
    if (winner != 1 && winner != 2) return {};
    // Tested before the custom battle's wording, so two opposing players are named as players
    // there too, not as sides.
    if (GameInfo::playerMode == PlayerMode::Dual && !GameInfo::PlayersInOneTeam)
        return Word(winner == 1 ? "Label.Player1Wins" : "Label.Player2Wins");
    if (GameInfo::gameMode == GameMode::CustomBattle)
        return Word(winner == 1 ? "Label.BlueWins" : "Label.RedWins");
    return {};
}

void ResultSummary::Render() {
    if (!rendered) {
        rendered = true;
        int waveReached = 0, best = 0;
        if (GameInfo::gameMode == GameMode::Survival && GameInfo::NoContest.empty()) {
            if (auto* mode = dynamic_cast<AbstractGameMode*>(GameInfo::gameModeClass.get()))
                waveReached = mode->redWaveNum;
            HelpRecord record = HelpRecord::Load();
            // Read before OfferWave, so best is the record from earlier battles; the record is
            // saved only when the offer answers true.
            best = record.Best(GameInfo::gameType);
            if (record.OfferWave(GameInfo::gameType, waveReached)) record.Save();
        }
        line = Line(best, waveReached);
    }
    if (engine::Text* t = outcome.Get()) {
        t->text = line;
        t->gameObject()->SetActive(!line.empty());
    }
}

}  // namespace game
