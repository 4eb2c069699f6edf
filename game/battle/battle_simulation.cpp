/*
 * Fights one battle without a window and gathers what happened into a report that can be printed
 * as JSON. RunSimulation loads the first scene, writes the choices into the shared game state,
 * seats the units, then steps the battle scene frame by frame until the end hook fires or a limit
 * is reached. That order matters: the choices need the records the first scene brings, and the
 * battle scene reads the choices while it is built. Seats, the end hook, the time scale and the
 * payout are process-wide, so the run saves or resets them and puts seats and hook back on every
 * return.
 */
#include "game/battle/battle_simulation.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/resources/scene_files.h"
#include "engine/resources/template.h"
#include "engine/scene/engine.h"
#include "game/battle/abstract_minigame.h"
#include "game/battle/battle_forces.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/battle_manager.h"
#include "game/battle/battle_mode.h"
#include "game/battle/battle_results.h"
#include "game/battle/collection_links.h"
#include "game/battle/game_info.h"
#include "game/battle/map_loading_script.h"
#include "game/battle/simulation_probe.h"
#include "game/battle/team.h"
#include "game/battle/wave.h"
#include "game/control/input/player_input_settings.h"
#include "game/persistence/shop_data_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "game/persistence/units_manager.h"
#include "game/units/battlefield_tally.h"
#include "game/units/boss/boss_body.h"
#include "game/units/unit.h"
#include "game/units/unit_body.h"
#include "game/units/upgradable_value.h"

namespace game {
namespace {

/// The campaign at a chosen level and on a chosen map; what is not chosen comes from the saved
/// progress.
class FixedLevelBattleMode : public BattleMode {
public:
    // An empty level or an empty map name means "not chosen", so either can be fixed while the
    // other follows the save.
    FixedLevelBattleMode(std::optional<int> level_, std::string map_) : level(level_), map(std::move(map_)) {}
    void _Awake() override {
        int savedLevel = 1;
        std::string mapName;
        // Fills savedLevel and mapName from the saved campaign, and its result says whether
        // mapName may be used. With level 7 and no map chosen, level 7 is fought on the saved
        // entry's map; with only a map chosen, the saved level is fought there.
        bool haveEntry = collection::CampaignEntry(GameInfo::gameType, savedLevel, mapName);
        GameInfo::SetLevel(level.value_or(savedLevel), GameInfo::CurrentGame);
        if (!map.empty())
            GameInfo::SetMapName(map);
        else if (haveEntry)
            GameInfo::SetMapName(mapName);
    }

private:
    std::optional<int> level;
    std::string map;
};

// Reads one side's waves: H is Hard, M is Medium, any other letter is Easy, and a slash opens the
// next wave. "MM/H" gives a wave of two Medium units and a wave of one Hard unit. The list starts
// with one wave, so back() is valid from the first letter and an empty string gives a single empty
// wave.
std::vector<Wave> ParseWaves(const std::string& side) {
    std::vector<Wave> waves(1);
    for (char c : side) {
        if (c == '/')
            waves.emplace_back();
        else
            waves.back().UnitHardness.push_back(c == 'H'   ? UnitControlType::Hard
                                                : c == 'M' ? UnitControlType::Medium
                                                           : UnitControlType::Easy);
    }
    return waves;
}

/// Custom battles size both sides in the menus; the simulation takes them from the settings or
/// fights an even battle.
std::shared_ptr<BattleForces> CustomForces(int players, const std::string& forces) {
    using U = UnitControlType;
    // The first colon splits blue from red. Text without a colon is not parsed at all and falls
    // through to the default sides.
    size_t colon = forces.find(':');
    if (colon != std::string::npos)
        return std::make_shared<BattleForces>(ParseWaves(forces.substr(0, colon)),
                                              ParseWaves(forces.substr(colon + 1)), std::vector<Wave>{});
    std::vector<Wave> blue{Wave({U::Medium, U::Medium})};
    // With no human seat, blue gets a third Medium unit, so its first wave matches red's three.
    if (players == 0) blue.front().UnitHardness.push_back(U::Medium);
    std::vector<Wave> red{Wave({U::Medium, U::Medium, U::Medium}), Wave({U::Easy, U::Easy})};
    return std::make_shared<BattleForces>(blue, red, std::vector<Wave>{});
}

// Looks only among the maps of the current game, so the choices must be applied first. Null
// entries are skipped, and with no current game every name counts as unknown.
bool HasMap(const std::string& name) {
    if (!GameInfo::CurrentGame) return false;
    for (const auto& map : GameInfo::CurrentGame->GetAllMaps())
        if (map && map->GetName() == name) return true;
    return false;
}

/// Puts the chosen unit, card level and player level in the seats, on the records this battle
/// reads (the save files are not written). False, with the reason in report.error, when the
/// choice names no unit of the kind.
bool SeatUnits(const SimulationSettings& s, SimulationReport& report) {
    std::string name = s.unit.empty() ? BestOwnedCard(s.kind) : s.unit;
    std::shared_ptr<Unit> unit = UnitsManager::GetByName(name);
    if (!unit || !UnitsManager::IsOfKind(*unit, s.kind)) {
        report.error = s.unit.empty() ? std::string("the save owns no card of this kind")
                                      : "no " + std::string(KindName(s.kind)) + " unit named '" +
                                            name.substr(0, 80) + "'";
        return false;
    }
    // Upgradable values are cleared first so the asked level counts from the base and not on top
    // of the saved upgrades. Each value is then raised step by step and stops early when Upgrade
    // refuses, so a value with fewer steps than the card level ends at its own top.
    if (s.cardLevel) {
        for (UpgradableValue* v : unit->GetUpgradableValues()) {
            v->Clear();
            for (int i = 0; i < *s.cardLevel && v->Upgrade();) ++i;
        }
        unit->Level = *s.cardLevel;
        // Follows the change of Level, since the amount belongs to the level the card now has.
        unit->UpdateNextCardsAmount();
    }
    SynchronizersBase* holder = SynchronizersBase::Instance;
    if (s.playerLevel && holder && holder->shopDataSynchronizer)
        holder->shopDataSynchronizer->gameProgressData.levelData.Level = *s.playerLevel;
    // Both seats get the same unit, whether or not the second one plays.
    GameInfo::VehicleNameP1 = GameInfo::VehicleNameP2 = name;
    report.seatUnit = name;
    report.cardLevel = unit->Level;
    report.playerLevel = UnitsManager::PlayerLevel();
    return true;
}

/// The side and definition a body is counted under.
std::string TallyName(UnitBody& body) {
    // Tested before the unit data, so a boss is counted as "Boss" whatever definition it carries;
    // RunSimulation looks for that exact name to set bossReached.
    if (dynamic_cast<BossBody*>(&body)) return "Boss";
    const Unit* data = body.GetUnitData();
    return data ? data->FileName : std::string("?");
}

}  // namespace

std::string BestOwnedCard(GameType kind) {
    std::shared_ptr<Unit> best;
    // Compares every card, so the sort only settles ties: the strict comparisons keep the earlier
    // of two equals. A level 5 card beats a level 4 card of any cardType.
    for (const auto& unit :
         UnitsManager::SortByLevel(UnitsManager::OfType(UnitsManager::GetBoughtCards(), kind)))
        if (!best || unit->Level > best->Level ||
            (unit->Level == best->Level && int(unit->cardType) > int(best->cardType)))
            best = unit;
    return best ? best->FileName : std::string();
}

const char* KindName(GameType kind) {
    switch (kind) {
        case GameType::Tanks:
            return "tanks";
        case GameType::Ships:
            return "ships";
        case GameType::Soldiers:
            return "soldiers";
        default:
            return "?";
    }
}

const char* ModeName(GameMode mode) {
    switch (mode) {
        case GameMode::Battle:
            return "battle";
        case GameMode::CustomBattle:
            return "custom";
        case GameMode::Survival:
            return "survival";
        case GameMode::Tutorial:
            return "tutorial";
        default:
            return "?";
    }
}

std::string SimulationReport::ToJson() const {
    // The ordered kind keeps the keys in the order they are written here, so lines of different
    // runs compare easily.
    nlohmann::ordered_json j;
    j["kind"] = kind;
    j["mode"] = mode;
    j["level"] = level;
    j["seed"] = seed;
    j["ended"] = ended;
    j["winner"] = winner;
    j["timePlayed"] = timePlayed;
    j["playerKills"] = playerKills;
    j["coins"] = coins;
    j["exp"] = exp;
    j["gems"] = gems;
    j["paid"] = paid;
    j["seatUnit"] = seatUnit;
    j["cardLevel"] = cardLevel;
    j["playerLevel"] = playerLevel;
    j["map"] = map;
    j["bossReached"] = bossReached;
    const char* sides[3] = {"outsiders", "blue", "red"};
    // Each definition becomes a pair of units made and kills, such as [3, 5]. A side that fielded
    // nobody has no key here, while unitsMade and unitsLeft list all three sides.
    nlohmann::ordered_json tallies = nlohmann::ordered_json::object();
    for (int t = 0; t < 3; ++t)
        for (const auto& [name, tally] : units[t]) tallies[sides[t]][name] = {tally.made, tally.kills};
    j["units"] = tallies;
    // Written only when units were recorded at the time limit, as with noContest and error below,
    // so a reader must accept these keys being absent.
    if (!leftAt.empty()) {
        nlohmann::ordered_json left = nlohmann::ordered_json::array();
        for (const Left& l : leftAt)
            left.push_back(
                {l.name, l.team, std::round(l.x * 10.0f) / 10.0f, std::round(l.y * 10.0f) / 10.0f});
        j["leftAt"] = left;
    }
    if (!noContest.empty()) j["noContest"] = noContest;
    j["unitsMade"] = {{"outsiders", unitsMade[0]}, {"blue", unitsMade[1]}, {"red", unitsMade[2]}};
    j["unitsLeft"] = {{"outsiders", unitsLeft[0]}, {"blue", unitsLeft[1]}, {"red", unitsLeft[2]}};
    j["powerUpsTaken"] = powerUpsTaken;
    j["obstaclesBroken"] = obstaclesBroken;
    j["frames"] = frames;
    j["physicsSteps"] = physicsSteps;
    if (brokenData) j["error"] = error;
    // Rounded to milliseconds: 1.23456 becomes 1.235.
    j["wallSeconds"] = std::round(wallSeconds * 1000.0) / 1000.0;
    return j.dump();
}

void ApplyBattleChoices(const SimulationSettings& s) {
    GameInfo::SetGameType(s.kind);
    GameInfo::SetGameMode(s.mode);
    GameInfo::SetPlayerMode(s.players == 0   ? PlayerMode::MultiLocal
                            : s.players == 1 ? PlayerMode::Single
                                             : PlayerMode::Dual);
    GameInfo::SetPlayersInOneTeam(true);
    // The campaign takes its level and map through a mode object, because its own start-up sets
    // both again from the save. Other modes have no campaign entry, so their map is set directly
    // and a chosen level has no effect.
    if (s.mode == GameMode::Battle && (s.level || !s.map.empty()))
        GameInfo::gameModeClass = std::make_shared<FixedLevelBattleMode>(s.level, s.map);
    else if (!s.map.empty())
        GameInfo::SetMapName(s.map);
    if (s.mode == GameMode::CustomBattle) GameInfo::SetBattleForces(CustomForces(s.players, s.forces));
}

SimulationReport RunSimulation(const SimulationSettings& s) {
    auto wallStart = std::chrono::steady_clock::now();
    SimulationReport report;
    report.kind = KindName(s.kind);
    report.mode = ModeName(s.mode);
    report.seed = s.seed;

    // The human seats get a computer driver that still counts as the player.
    auto savedSeats = std::to_array(PlayerInputSettings::Seats);
    PlayerInputSettings::Seats[0] = PlayerInputSettings::Seats[1] = InputScheme::Computer;

    bool ended = false;
    // Kept because the new hook refers to the local variable ended; leaving it installed after the
    // return would let a later battle write to a dead variable.
    auto previousEnd = BattleHooks::EndBattle;
    BattleHooks::EndBattle = [&ended] {
        ended = true;
        engine::Time::timeScale = 0.0f;
    };

    engine::Engine world;
    engine::SceneFiles::Install(world);
    const std::string first = engine::SceneFiles::FirstScene();
    if (first.empty() || !world.LoadSceneNow(first)) {
        // The first scene brings the records; going on without it would read and write the saves
        // on a game that is not set up.
        report.brokenData = true;
        report.error = "the first scene" + (first.empty() ? std::string() : " '" + first + "'") +
                       " could not be loaded; no save file was read or written";
        BattleHooks::EndBattle = previousEnd;
        std::copy(savedSeats.begin(), savedSeats.end(), PlayerInputSettings::Seats);
        return report;
    }

    ApplyBattleChoices(s);
    // SeatUnits runs first and writes its own reason, so an empty error below can only mean the
    // map is unknown. Both checks come before the battle scene is loaded, so a wrong name costs no
    // battle.
    if (!SeatUnits(s, report) || (!s.map.empty() && !HasMap(s.map))) {
        if (report.error.empty())
            report.error = "no " + std::string(KindName(s.kind)) + " map named '" + s.map.substr(0, 80) + "'";
        report.brokenData = true;
        BattleHooks::EndBattle = previousEnd;
        std::copy(savedSeats.begin(), savedSeats.end(), PlayerInputSettings::Seats);
        return report;
    }

    // Every unit body that lived, by its object: its side, definition and the kills it was credited.
    struct Seen {
        int team;
        std::string name;
        int kills;
    };
    // Outlives the bodies: one destroyed in mid-battle keeps its entry with the last kill count
    // read, which a search at the end would miss.
    std::unordered_map<uint64_t, Seen> seen;
    // The payout and the tally are static, so without these resets a battle that pays nothing
    // would report the previous run's figures.
    BattleStatsCounter::LastPayout = {};
    BattlefieldTally::Reset();
    if (world.LoadSceneNow("BattleScene")) {
        // The battle canvas takes the end-of-battle slot when it comes alive; listen behind it.
        if (auto canvasEnd = BattleHooks::EndBattle)
            BattleHooks::EndBattle = [canvasEnd, &ended] {
                canvasEnd();
                ended = true;
            };
        const float frame = engine::Time::fixedDeltaTime;
        // Real time is virtual here; it bounds a run whose game time stands still (a pause, the
        // respawn panel) as well.
        const int64_t frameLimit = int64_t((s.maxSeconds * 2.0 + 120.0) / frame);
        while (!ended && engine::Time::timeSinceLevelLoad < s.maxSeconds && report.frames < frameLimit) {
            world.Step(frame);
            ++report.frames;
            SimulationProbe::AfterFrame(world, report.frames);
            // The bodies' own list, not a search of every component: this runs every frame.
            for (UnitBody* body : UnitBody::AllBodies()) {
                // The team number indexes the report's three-element arrays further down, so
                // anything outside 0 to 2 must be dropped here.
                if (!body->IsActiveAndEnabled() || body->TeamNumber < 0 || body->TeamNumber > 2) continue;
                auto [it, added] = seen.try_emplace(body->gameObject()->GetInstanceID(),
                                                    Seen{body->TeamNumber, std::string(), 0});
                // The name is worked out once per body, on first sight, while kills are
                // overwritten each frame because the body already holds a running total.
                if (added) it->second.name = TallyName(*body);
                it->second.kills = body->Kills;
            }
        }
        // The result screen counts and pays in the frames after the end menu opens.
        for (int i = 0; ended && i < 10; ++i) {
            // These frames add to the frame count but not to the seen bodies, so kills stay as
            // they stood when the battle ended.
            world.Step(frame);
            ++report.frames;
        }
    } else {
        report.brokenData = true;
        report.error = "the battle scene could not be prepared";
        engine::Debug::LogError("The battle scene could not be prepared");
    }
    report.ended = ended;
    if (!ended)
        for (UnitBody* body : world.FindObjectsOfType<UnitBody>()) {
            engine::Vector2 p = body->transform().GetPosition();
            report.leftAt.push_back({TallyName(*body), body->TeamNumber, p.x, p.y});
        }
    report.level = GameInfo::Level;
    report.winner = GameInfo::battleStats.TeamWinner;
    report.timePlayed = GameInfo::battleStats.TimePlayed;
    report.playerKills = GameInfo::battleStats.VehiclesDestroyed;
    report.coins = BattleStatsCounter::LastPayout.coins;
    report.exp = BattleStatsCounter::LastPayout.exp;
    report.gems = BattleStatsCounter::LastPayout.gems;
    report.paid = BattleStatsCounter::LastPayout.paid;
    report.noContest = GameInfo::NoContest;
    // The map the battle was fought on: a name with no map behind it falls back to the default.
    for (MapLoadingScript* loaded : world.FindObjectsOfType<MapLoadingScript>()) report.map = loaded->MapName;
    for (auto& [id, unit] : seen) {
        ++report.unitsMade[unit.team];
        UnitTally& tally = report.units[unit.team][unit.name];
        ++tally.made;
        tally.kills += unit.kills;
        if (unit.name == "Boss") report.bossReached = true;
    }
    // Bounded by the report's three sides and by the teams that exist; a missing team keeps its
    // zero.
    for (size_t t = 0; t < 3 && t < BattleManager::AllTeams.size(); ++t)
        if (Team* team = BattleManager::AllTeams[t]) {
            int alive = 0;
            // The list can hold empty references, so its size is not the number of living units.
            for (auto& unit : team->TeamList)
                if (unit) ++alive;
            report.unitsLeft[t] = alive;
        }
    report.physicsSteps = engine::Time::fixedStepCount;
    report.powerUpsTaken = BattlefieldTally::PowerUpsTaken;
    report.obstaclesBroken = BattlefieldTally::ObstaclesBroken;

    BattleHooks::EndBattle = previousEnd;
    std::copy(savedSeats.begin(), savedSeats.end(), PlayerInputSettings::Seats);
    // The end hook stops time by setting the scale to zero, which would freeze the next run in
    // this process.
    engine::Time::timeScale = 1.0f;
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return report;
}

}  // namespace game
