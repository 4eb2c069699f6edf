/*
 * Runs a battle mode that sends one red wave after another, drawing its units from the definitions
 * unlocked for the current game. _Start fills that pool, and CheckNextWave then sends a wave
 * whenever red has no units left. Each wave pairs a list of definitions with an equally long list
 * of drivers, and may bring a smaller group of blue allies. The wave number and red's joined count
 * carry over between checks, which is how a wave that produced no unit is noticed.
 */
#include "game/battle/survival_mode.h"

#include "engine/core/random.h"
#include "game/battle/abstract_minigame.h"
#include "game/battle/battle_manager.h"
#include "game/battle/collection_links.h"
#include "game/battle/game_info.h"
#include "game/localization/translation_manager.h"
#include "game/runtime/ranger.h"

namespace game {

void SurvivalMode::_Start(std::shared_ptr<BattleForces> forces) {
    // The pool is rebuilt before the base start runs, so nothing started there can see definitions
    // from an earlier battle.
    permittedUnits.clear();
    if (GameInfo::CurrentGame)
        permittedUnits = collection::UnlockedUnitsOfKind(GameInfo::CurrentGame->GetGameType());
    AbstractGameMode::_Start(std::move(forces));
}

Wave SurvivalMode::GenerateHardness(int n) {
    std::vector<UnitControlType> drivers;
    const std::vector<UnitControlType> choices = {UnitControlType::Easy, UnitControlType::Medium};
    for (int i = 0; i < n; ++i) drivers.push_back(Varnok::Ranger::Choose(choices));
    return Wave(std::move(drivers));
}

std::vector<std::shared_ptr<Unit>> SurvivalMode::PickUnits(int n) const {
    std::vector<std::shared_ptr<Unit>> units;
    // Draws are independent, so one wave can hold the same definition several times.
    for (int i = 0; i < n; ++i) units.push_back(Varnok::Ranger::Choose(permittedUnits));
    return units;
}

void SurvivalMode::CheckNextWave() {
    // Red must be empty before the next wave goes out, and a battle already declared no contest
    // gets no more waves.
    if (!GameInfo::NoContest.empty() || CountOf(teamRed) > 0) return;
    // A wave whose units never joined red would be followed by another every second, without end.
    if (redWaveNum > 0 && JoinedOf(teamRed) == joinedBeforeLastWave) {
        EndNoContest("red wave " + std::to_string(redWaveNum) + " never had a unit");
        return;
    }
    // Taken before Spawn, so that the next check can tell whether this wave added anyone. The
    // redWaveNum > 0 test above spares the first wave, when both counts may still be 0.
    joinedBeforeLastWave = JoinedOf(teamRed);
    // The first five waves grow from 1 to 5 units (redWaveNum 0 to 4); later sizes are random.
    int n = redWaveNum <= 4 ? redWaveNum + 1 : engine::Random::Range(2, 6);
    std::vector<std::shared_ptr<Unit>> units = PickUnits(n);
    Wave wave = GenerateHardness(n);
    BattleManager* manager = BattleManager::Instance;
    Spawn(units, wave, [manager](UnitControlType c, std::shared_ptr<Unit> data, UnitFactory* f) {
        return manager ? manager->CreateRed(c, std::move(data), f) : nullptr;
    });
    // Must run before redWaveNum goes up, because the label adds 1 itself: the first wave has
    // redWaveNum 0 and shows 1.
    OnWaveStart(n);
    redWaveNum += 1;
}

void SurvivalMode::OnWaveStart(int n) {
    std::string number = std::to_string(redWaveNum + 1);
    ShowLabel(FormatText("{0} {1}", {TranslationManager::Word("Battle", "Label.Wave"), number}));
    static const bool coin[] = {true, false};
    bool reinforce = Varnok::Ranger::Choose(std::span<const bool>(coin));
    if (!reinforce || n < 2) return;
    // Half the wave, rounded down: 5 red units bring 2 allies. A wave of 1 would give 0, hence the
    // return above.
    int allies = n / 2;
    std::vector<std::shared_ptr<Unit>> units = PickUnits(allies);
    Wave wave = GenerateHardness(allies);
    BattleManager* manager = BattleManager::Instance;
    Spawn(units, wave, [manager](UnitControlType c, std::shared_ptr<Unit> data, UnitFactory* f) {
        return manager ? manager->CreateBlue(c, std::move(data), f) : nullptr;
    });
}

}  // namespace game
