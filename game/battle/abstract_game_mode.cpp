/*
 * Runs the part of a battle that the modes share: picking a mode object, starting it, ticking it
 * and ending it. _Start binds the teams, resets the counters and makes the first CheckNextWave
 * call; _Update then repeats CheckNextWave followed by CheckGameEnd, which derived modes supply
 * and can build from CheckTableWaves and the beaten tests. The wave counters link the two:
 * CheckTableWaves pushes them past the end of the table, and BlueBeaten and RedBeaten read that
 * overrun. Results go into GameInfo, while BattleManager is asked to end the battle and
 * BattleHooks pass on the events.
 */
#include "game/battle/abstract_game_mode.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "game/battle/abstract_minigame.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/battle_manager.h"
#include "game/battle/battle_mode.h"
#include "game/battle/collection_links.h"
#include "game/battle/custom_mode.h"
#include "game/battle/game_info.h"
#include "game/battle/game_type_names.h"
#include "game/battle/survival_mode.h"
#include "game/battle/team.h"
#include "game/battle/tutorial_mode.h"
#include "game/persistence/achievement_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/runtime/resources_manager.h"
#include "game/runtime/spawn_template.h"
#include "game/units/battlefield_tally.h"
#include "game/units/power_ups/power_up_dropper.h"

namespace game {

// Static, so it outlives a mode object; _Start has to zero it or a new battle would inherit the
// last one's count.
int AbstractGameMode::SpawnedPowerUps = 0;

std::shared_ptr<IGameMode> AbstractGameMode::GetModeByType(GameMode t) {
    // All four modes are constructed on each lookup and the unmatched ones are dropped on return,
    // so a mode's constructor must not touch shared battle state.
    std::shared_ptr<IGameMode> modes[] = {std::make_shared<BattleMode>(), std::make_shared<SurvivalMode>(),
                                          std::make_shared<TutorialMode>(), std::make_shared<CustomMode>()};
    for (auto& mode : modes)
        if (mode->GetModeType() == t) return mode;
    return nullptr;
}

void AbstractGameMode::_Update() {
    // Counts ticks, one per call. Waves are checked before the end, so a side that still has a
    // wave due receives it before it can be judged beaten.
    GameInfo::battleStats.TimePlayed += 1;
    CheckNextWave();
    CheckGameEnd();
}

void AbstractGameMode::_Start(std::shared_ptr<BattleForces> forces) {
    battleForces = std::move(forces);
    ShowLevelLabel();
    if (GameInfo::playerMode == PlayerMode::Single)
        playerCount = 1;
    else if (GameInfo::playerMode == PlayerMode::Dual)
        playerCount = 2;
    auto& teams = BattleManager::AllTeams;
    // AllTeams is read by position: 0 outsiders, 1 blue, 2 red. A missing team stays null, and
    // CountOf and JoinedOf then report 0 for it.
    teamOutsiders = teams.size() > 0 ? teams[0] : nullptr;
    teamBlue = teams.size() > 1 ? teams[1] : nullptr;
    teamRed = teams.size() > 2 ? teams[2] : nullptr;
    blueWaveNum = redWaveNum = outsidersWaveNum = 0;
    // Cleared first so that, with no current game, the list is empty instead of holding an earlier
    // battle's cards; Spawn then passes null definitions.
    unlockedCards.clear();
    if (GameInfo::CurrentGame)
        unlockedCards = collection::UnlockedCardsForWaves(GameInfo::CurrentGame->GetGameType());
    SpawnedPowerUps = 0;
    // A carrier flies for about as long as the power-up tick, so two can be in the air at once.
    if (ResourcesManager* resources = ResourcesManager::Instance())
        PowerUpDropper::Prepare(resources->TankPowerDropper, 2);
    // The resets come before the first CheckNextWave, because that call may already put units on
    // the field.
    BattlefieldTally::Reset();
    CheckNextWave();
}

// This default ends the battle whatever the player mode; SharedPlayersKilled is the variant that
// offers a single player the respawn panel instead.
void AbstractGameMode::OnPlayersKilled() {
    GameInfo::battleStats.TeamWinner = 2;
    if (BattleManager::Instance) BattleManager::Instance->EndAfterSomeTime();
    InvokePlayerKilled();
}

// Draws with replacement, so one card can serve several units of the same wave.
void AbstractGameMode::Spawn(const Wave& wave, const DelegateSpawner& method) {
    for (UnitControlType entry : wave.UnitHardness) {
        std::shared_ptr<Unit> definition;
        if (!unlockedCards.empty())
            definition = unlockedCards[size_t(engine::Random::Range(0, int(unlockedCards.size())))];
        else
            // The catalogue must hold a card for level 1; without one the factory builds the
            // definition it holds rather than the battle failing.
            engine::Debug::LogWarning("GameMode: no unlocked card to spawn a wave from");
        method(entry, definition, nullptr);
    }
}

void AbstractGameMode::Spawn(const std::vector<std::shared_ptr<Unit>>& units, const Wave& wave,
                             const DelegateSpawner& method) {
    // The wave decides how many units come. With 3 entries and 2 definitions the third is
    // requested with null; surplus definitions are ignored.
    for (size_t i = 0; i < wave.UnitHardness.size(); ++i)
        method(wave.UnitHardness[i], i < units.size() ? units[i] : nullptr, nullptr);
}

void AbstractGameMode::InvokePlayerKilled() {
    if (BattleHooks::OnPlayerKilled) BattleHooks::OnPlayerKilled();
}

void AbstractGameMode::EndBattle() {
    // The end condition holds on every tick until the end menu stops time: one battle is one
    // battle played, however often its end is asked for.
    const bool first = !BattleManager::Instance || !BattleManager::Instance->EndStarted();
    // The end's achievement counts (the mode played, the damage taken) are one write of that record.
    SynchronizersBase* holder = SynchronizersBase::Instance;
    // Declared before the hook and kept to the end of the function, so what the hook records falls
    // inside the batch. A missing holder gives it a null synchronizer.
    SaveBatch end{holder ? holder->achievementSynchronizer : nullptr};
    if (first && BattleHooks::OnPlayerModePlayed) BattleHooks::OnPlayerModePlayed(GameInfo::playerMode);
    if (BattleManager::Instance) BattleManager::Instance->EndAfterSomeTime();
}

int AbstractGameMode::CountOf(const Team* team) { return team ? team->UnitCount() : 0; }

void AbstractGameMode::ShowLabel(const std::string& text) {
    if (BattleHooks::ShowLevelLabel) BattleHooks::ShowLevelLabel(text);
}

// Sends at most one wave per side per call. Blue and red get their next wave once no more than
// playerCount units are left (one in Single, two in Dual); outsiders wait until none is left.
void AbstractGameMode::CheckTableWaves() {
    BattleManager* manager = BattleManager::Instance;
    auto spawner = [manager](int team) -> DelegateSpawner {
        return [manager, team](UnitControlType c, std::shared_ptr<Unit> data,
                               UnitFactory* f) -> engine::GameObject* {
            // Without a manager nothing is created, yet the wave number still advances, so the
            // side can end up beaten with no unit ever joined.
            if (!manager) return nullptr;
            if (team == TeamBlue) return manager->CreateBlue(c, std::move(data), f);
            if (team == TeamRed) return manager->CreateRed(c, std::move(data), f);
            return manager->CreateOutsider(c, std::move(data), f);
        };
    };
    if (CountOf(teamBlue) <= playerCount) {
        if (size_t(blueWaveNum) < BlueWaveCount())
            Spawn(battleForces->Blue[size_t(blueWaveNum)], spawner(TeamBlue));
        // Advances even when the table is exhausted. With 3 waves, sending the last leaves 3; the
        // next call that finds the side thinned out makes it 4, which BlueBeaten needs. The size
        // test above also keeps a null battleForces from being read, since its count is 0.
        blueWaveNum += 1;
    }
    if (CountOf(teamRed) <= playerCount) {
        if (size_t(redWaveNum) < RedWaveCount())
            Spawn(battleForces->Red[size_t(redWaveNum)], spawner(TeamRed));
        redWaveNum += 1;
    }
    if (CountOf(teamOutsiders) == 0) {
        if (size_t(outsidersWaveNum) < OutsiderWaveCount())
            Spawn(battleForces->Outsiders[size_t(outsidersWaveNum)], spawner(TeamOutsiders));
        outsidersWaveNum += 1;
    }
}

bool AbstractGameMode::BlueBeaten() const {
    // Strictly greater, not equal: on the tick that sends the last of 3 waves the number is 3, so
    // the battle cannot end there even if the new units are not counted yet.
    return CountOf(teamBlue) == 0 && size_t(blueWaveNum) > BlueWaveCount();
}

bool AbstractGameMode::RedBeaten() const {
    return CountOf(teamRed) == 0 && size_t(redWaveNum) > RedWaveCount();
}

namespace {
// Gives the enum value's name for the log, or its plain number when it lies outside the name
// table.
template <class E>
std::string NameOf(E value) {
    int i = int(value);
    return i >= 0 && i < engine::EnumNames<E>::count ? engine::EnumNames<E>::names[i] : std::to_string(i);
}
}  // namespace

// Differs from CountOf after losses: a side that fought and was wiped out has a count of 0 but a
// joined total above 0.
int AbstractGameMode::JoinedOf(const Team* team) { return team ? team->UnitsJoined : 0; }

bool AbstractGameMode::EndIfNoContest() {
    if (!GameInfo::NoContest.empty()) return true;
    // A side with an empty table gets here quickly: the first CheckTableWaves call raises its
    // number to 1, and 1 > 0 with no units means beaten. Blue is tested first, so its reason is
    // the one kept when both sides are void.
    if (BlueBeaten() && JoinedOf(teamBlue) == 0)
        EndNoContest("the blue side never had a unit");
    else if (RedBeaten() && JoinedOf(teamRed) == 0)
        EndNoContest("the red side never had a unit");
    return !GameInfo::NoContest.empty();
}

void AbstractGameMode::EndNoContest(const std::string& reason) {
    if (!GameInfo::NoContest.empty()) return;
    // The non-empty text is itself the void flag, so callers must pass a reason that is not empty.
    GameInfo::NoContest = reason;
    GameInfo::battleStats.TeamWinner = 0;
    engine::Debug::LogError(std::string("Battle not fought (") + NameOf(GameInfo::gameType) + ", " +
                            NameOf(GameInfo::gameMode) + "): " + reason +
                            "; it counts for nobody, pays nothing and leaves the progress as it was");
    // No player-mode event: nobody played this battle.
    if (BattleManager::Instance) BattleManager::Instance->EndAfterSomeTime();
}

// Three cases: two players on one team lose the battle, a single player gets the respawn panel
// with no winner set, and two players on opposing teams cause neither. The player-killed event
// follows in all of them.
void AbstractGameMode::SharedPlayersKilled() {
    if (GameInfo::playerMode == PlayerMode::Dual && GameInfo::PlayersInOneTeam) {
        GameInfo::battleStats.TeamWinner = 2;
        if (BattleManager::Instance) BattleManager::Instance->EndAfterSomeTime();
    } else if (GameInfo::playerMode == PlayerMode::Single) {
        if (BattleHooks::ShowRespawnPanel) BattleHooks::ShowRespawnPanel();
    }
    InvokePlayerKilled();
}

void AbstractGameMode::TrySpawnPowerUp() {
    // An attempt goes ahead with 0 or 1 power-ups out and stops at 2. The count is read here but
    // not raised; that is left to AddPowerup.
    if (SpawnedPowerUps > 1) return;
    ResourcesManager* resources = ResourcesManager::Instance();
    if (!resources || !resources->TankPowerDropper) return;
    BattleManager* manager = BattleManager::Instance;
    // The carrier enters from the left edge at a whole height from -5 down to -9.
    int y = -5 - engine::Random::Range(0, 5);
    engine::GameObject* carrier = PowerUpDropper::Take(resources->TankPowerDropper);
    if (!carrier) return;
    carrier->transform.SetPosition({-15.0f, float(y)});
    // The carrier is already placed by now, so without a manager or spawn points it still enters,
    // just with no drop place set.
    if (!manager || manager->GetPowerSpawnPoints().empty()) return;
    const auto& points = manager->GetPowerSpawnPoints();
    engine::Vector2 drop = points[size_t(engine::Random::Range(0, int(points.size())))];
    if (auto* dropper = carrier->GetComponent<PowerUpDropper>()) dropper->SetDropPlace(drop);
}

}  // namespace game
