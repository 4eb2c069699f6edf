// Battles of the shipped content, stepped as the game steps them: the first scene, then the
// battle scene with a custom battle of N medium computer units (half a side) of one kind, on the
// kind's custom-battle map with its obstacles and power-ups.
//
// A battle is quiet while the sides close in and thins out as units die, so the frames timed are
// its busiest window: a scouting run of the same seed counts, frame by frame, the shots fired,
// the units hit and the units alive, and the window of 500 frames with the most of them is the
// one timed. The timed run is a fresh battle of the same seed stepped up to that window. It fails
// loudly when the battle ends before the window is over or fewer than half the units are alive
// at any frame of it. A battle of under 50 units that cannot hold that long is timed in the
// longest window that keeps half of it alive, but no shorter than 250 frames (window_frames says
// how long).
//
// Reported per run: the median, 99th-percentile and worst milliseconds per frame (the run's
// time is its median frame), the heap allocations per frame in the window (a replaced operator
// new), the shots, hits and deaths in it, the units alive at its start and end, and the
// process's peak resident memory.
//
// SKIRMISH_BENCH_FRAMES changes the window's length, e.g. 0 to profile the preparation alone;
// SKIRMISH_BENCH_TRACE_ALLOCATIONS=1 writes the call stack of each allocation in the window;
// SKIRMISH_BENCH_SEED fights another battle of the same size.

#include <benchmark/benchmark.h>
#include <execinfo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/allocation_counter.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/files/files.h"
#include "engine/resources/scene_files.h"
#include "engine/scene/engine.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/battle_manager.h"
#include "game/battle/battle_simulation.h"
#include "game/battle/game_info.h"
#include "game/control/ai/ai_targets.h"
#include "game/units/battlefield_tally.h"
#include "game/units/controller_pool.h"
#include "game/units/unit_body.h"

namespace {

// SKIRMISH_BENCH_SEED picks another battle of the same size (to see how much one seed tells).
uint64_t Seed() {
    const char* text = std::getenv("SKIRMISH_BENCH_SEED");
    return text ? std::strtoull(text, nullptr, 10) : 11;
}
// The window may start no earlier than this: the first frames load and spread the units.
constexpr int kEarliestStart = 50;
// The scouting run gives up after this many frames (a minute of game time).
constexpr int kScoutFrames = 3000;
// Fewer alive than this share of the units at any frame of the window fails the run.
constexpr double kLeastAliveShare = 0.5;
// Battles of fewer units than this may be timed in a shorter window when they cannot keep half
// their units alive for a whole one, down to kShortestWindow frames, in steps of kWindowCut. The
// 50-unit and bigger battles, whose frames the goals are set on, always get the whole window.
constexpr int kFullWindowUnits = 50;
constexpr int kShortestWindow = 250;
constexpr int kWindowCut = 50;

int WindowFrames() {
    const char* text = std::getenv("SKIRMISH_BENCH_FRAMES");
    return text ? std::max(0, std::atoi(text)) : 500;
}

size_t PeakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::strtoul(line.c_str() + 6, nullptr, 10);
    return 0;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

/// What one frame of a battle did.
struct FrameTally {
    int shots = 0, hits = 0, alive = 0;
};

/// Units alive on every team, read from the battle's team lists into a kept list.
int AliveUnits() {
    static std::vector<engine::GameObject*> units;
    int alive = 0;
    for (size_t team = 0; team < game::BattleManager::AllTeams.size(); ++team) {
        game::AITargets::LiveUnitsOf(int(team), units);
        alive += int(units.size());
    }
    return alive;
}

/// One battle of the shipped content: the world, the battle scene and its units.
class Battle {
public:
    Battle(game::GameType kind, int units) {
        engine::Random::InitState(Seed());
        game::BattleHooks::EndBattle = [this] {
            ended = true;
            engine::Time::timeScale = 0.0f;
        };
        engine::SceneFiles::Install(world);
        world.LoadSceneNow(engine::SceneFiles::FirstScene());
        game::SimulationSettings settings;
        settings.kind = kind;
        settings.mode = game::GameMode::CustomBattle;
        settings.players = 0;
        const size_t perSide = size_t(units / 2);
        settings.forces = std::string(perSide, 'M') + ":" + std::string(perSide, 'M');
        game::ApplyBattleChoices(settings);
        ready = world.LoadSceneNow("BattleScene");
        game::BattlefieldTally::Reset();
    }
    ~Battle() {
        game::BattleHooks::Clear();
        game::GameInfo::ResetToDefaults();
        engine::Time::timeScale = 1.0f;
    }

    /// Steps one frame and answers what it did.
    FrameTally Step() {
        const int shots = game::BattlefieldTally::ShotsFired, hits = game::BattlefieldTally::UnitsHit;
        world.Step(engine::Time::fixedDeltaTime);
        return {game::BattlefieldTally::ShotsFired - shots, game::BattlefieldTally::UnitsHit - hits,
                AliveUnits()};
    }

    engine::Engine world;
    bool ready = false;
    bool ended = false;
};

/// Where the busiest window of a battle starts, found once per kind and size, with what the
/// scouting run saw in it and the copies each pool had made by its end.
struct Window {
    int start = -1;
    int length = 0;     // frames; shorter than asked only for a small battle that cannot hold more
    std::string error;  // why there is none  // why there is none
    int shots = 0, hits = 0;
    std::map<std::string, int> poolCopies;
};

/// The copies each pool of the battle has made so far.
std::map<std::string, int> PoolCopies() {
    std::map<std::string, int> copies;
    if (game::ControllerPool* pool = game::ControllerPool::Instance)
        for (auto& [tag, queue] : pool->AllPools) copies[tag] = pool->MadeCount(tag);
    return copies;
}

/// Preparation: the pools start on the first frame, then grow to what a whole battle of the
/// same seed needed, so the frames after build no copies.
void GrowPools(const std::map<std::string, int>& copies) {
    if (game::ControllerPool* pool = game::ControllerPool::Instance)
        for (auto& [tag, n] : copies) pool->GrowTo(tag, n);
}

/// The busiest window of one length in a scouted battle, or start -1 with the frame at which the
/// fewest units were alive among the windows that scored best but thinned out.
struct Search {
    int start = -1, fewestAlive = 0, fewestAt = -1;
};

Search FindWindow(const std::vector<FrameTally>& frames, int made, int length) {
    // Score: what happened in the window (shots and hits) times the units alive on average, so a
    // window of a few survivors firing fast does not beat the thick of the fight. Only windows in
    // which at least kLeastAliveShare of the units are alive at every frame count.
    const double least = kLeastAliveShare * made;
    auto fullEnough = [&](int first) {
        for (int f = first; f < first + length; ++f)
            if (frames[f].alive < least) return false;
        return true;
    };
    double best = -1.0;
    Search found{-1, made, -1};
    long long shots = 0, hits = 0, alive = 0;
    for (int f = 0; f < int(frames.size()); ++f) {
        shots += frames[f].shots;
        hits += frames[f].hits;
        alive += frames[f].alive;
        const int first = f - length + 1;
        if (first > kEarliestStart) {
            shots -= frames[first - 1].shots;
            hits -= frames[first - 1].hits;
            alive -= frames[first - 1].alive;
        }
        if (first < kEarliestStart) continue;
        const double score = double(shots + hits + 1) * double(alive) / double(std::max(1, length));
        if (score <= best) continue;
        if (!fullEnough(first)) {
            for (int w = first; w < first + length; ++w)
                if (frames[w].alive < found.fewestAlive || found.fewestAt < 0) {
                    found.fewestAlive = frames[w].alive;
                    found.fewestAt = w;
                }
            continue;
        }
        best = score;
        found.start = first;
    }
    return found;
}

Window ScoutBusiestWindow(game::GameType kind, int units, int length,
                          const std::map<std::string, int>& grow) {
    Battle battle(kind, units);
    if (!battle.ready) return {-1, 0, "the battle scene could not be prepared"};
    std::vector<FrameTally> frames;
    frames.push_back(battle.Step());
    GrowPools(grow);
    while (int(frames.size()) < kScoutFrames && !battle.ended) frames.push_back(battle.Step());
    const int made =
        frames.empty() ? 0 : std::max_element(frames.begin(), frames.end(), [](auto& a, auto& b) {
                                 return a.alive < b.alive;
                             })->alive;
    Search found = FindWindow(frames, made, length);
    // A small battle can be over in less time than the window: a dozen soldiers a side lose half
    // their number in a few seconds once they meet. Cutting the share of the living would time a
    // handful of units and say it was the battle's size, so the window is shortened instead, to
    // the longest that still keeps half of them alive, and never below kShortestWindow.
    int held = length;
    for (int shorter = length - kWindowCut;
         found.start < 0 && units < kFullWindowUnits && shorter >= kShortestWindow; shorter -= kWindowCut) {
        Search next = FindWindow(frames, made, shorter);
        if (next.start >= 0) {
            found = next;
            held = shorter;
        }
    }
    char why[200];
    if (found.start < 0 && int(frames.size()) < kEarliestStart + length) {
        std::snprintf(why, sizeof why,
                      "the %s battle of %d units ended after %zu frames, before a window of %d",
                      game::KindName(kind), units, frames.size(), length);
        return {-1, 0, why};
    }
    if (found.start < 0) {
        std::snprintf(
            why, sizeof why,
            "no window of %d frames of the %s battle keeps half its %d units alive (%d left at frame %d)",
            units < kFullWindowUnits ? std::min(length, kShortestWindow) : length, game::KindName(kind), made,
            found.fewestAlive, found.fewestAt);
        return {-1, 0, why};
    }
    Window window{found.start, held, ""};
    for (int f = found.start; f < found.start + held; ++f) {
        window.shots += frames[f].shots;
        window.hits += frames[f].hits;
    }
    window.poolCopies = PoolCopies();
    return window;
}

// Copies made early change the order of the world's objects and with it the course of the
// battle, so the scouting run grows its pools as the timed run will, until they are enough.
Window FindBusiestWindow(game::GameType kind, int units, int length) {
    Window window;
    for (int round = 0; round < 4; ++round) {
        Window next = ScoutBusiestWindow(kind, units, length, window.poolCopies);
        const bool enough = next.poolCopies == window.poolCopies;
        for (auto& [tag, n] : window.poolCopies) next.poolCopies[tag] = std::max(next.poolCopies[tag], n);
        window = std::move(next);
        if (enough || window.start < 0) break;
    }
    return window;
}

const Window& BusiestWindow(game::GameType kind, int units, int length) {
    static std::map<std::pair<int, int>, Window> found;
    auto key = std::make_pair(int(kind), units);
    auto it = found.find(key);
    if (it == found.end()) it = found.emplace(key, FindBusiestWindow(kind, units, length)).first;
    return it->second;
}

void BM_SteadyBattle(benchmark::State& state, game::GameType kind) {
    const int units = int(state.range(0));
    engine::Debug::SetMinimumLevel(engine::LogLevel::Error);
    char pattern[] = "/tmp/skirmish-bench-XXXXXX";
    std::string folder = ::mkdtemp(pattern);
    engine::Files::SetPersistentDataPath(folder);
    const int asked = WindowFrames();

    std::vector<double> ms;
    ms.reserve(size_t(asked));
    FrameTally sum;
    int deaths = 0, aliveFirst = 0, aliveLast = 0, start = 0, length = asked;
    double allocationsPerFrame = 0;
    for (auto _ : state) {
        const Window& window = BusiestWindow(kind, units, asked);
        if (window.start < 0) {
            state.SkipWithError(window.error.c_str());
            break;
        }
        start = window.start;
        length = window.length;
        Battle battle(kind, units);
        battle.Step();
        GrowPools(window.poolCopies);
        for (int f = 1; f < window.start; ++f) battle.Step();
        ms.clear();
        sum = {};
        deaths = 0;
        aliveFirst = aliveLast = AliveUnits();
        ::backtrace(nullptr, 0);  // loads the unwinder before the window, not inside it
        bench::traceAllocations = std::getenv("SKIRMISH_BENCH_TRACE_ALLOCATIONS") != nullptr;
        const long long before = bench::allocations.load();
        for (int f = 0; f < length && !battle.ended; ++f) {
            const int shots = game::BattlefieldTally::ShotsFired, hits = game::BattlefieldTally::UnitsHit;
            const auto t0 = std::chrono::steady_clock::now();
            battle.world.Step(engine::Time::fixedDeltaTime);
            const auto t1 = std::chrono::steady_clock::now();
            ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            const int alive = AliveUnits();
            sum.shots += game::BattlefieldTally::ShotsFired - shots;
            sum.hits += game::BattlefieldTally::UnitsHit - hits;
            deaths += std::max(0, aliveLast - alive);
            aliveLast = alive;
        }
        bench::traceAllocations = false;
        allocationsPerFrame = length ? double(bench::allocations.load() - before) / length : 0.0;
        if (battle.ended) {
            state.SkipWithError("the battle ended inside the window the scouting run found");
            break;
        }
        if (sum.shots != window.shots || sum.hits != window.hits) {
            state.SkipWithError("the timed battle went another way than the scouting run of the same seed");
            break;
        }
        state.SetIterationTime(Percentile(ms, 0.5) / 1000.0);
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);

    state.counters["median_ms"] = Percentile(ms, 0.5);
    state.counters["p99_ms"] = Percentile(ms, 0.99);
    state.counters["max_ms"] = Percentile(ms, 1.0);
    state.counters["allocations_per_frame"] = allocationsPerFrame;
    state.counters["window_start"] = start;
    state.counters["window_frames"] = length;
    state.counters["shots"] = sum.shots;
    state.counters["hits"] = sum.hits;
    state.counters["deaths"] = deaths;
    state.counters["units_at_start"] = aliveFirst;
    state.counters["units_at_end"] = aliveLast;
    state.counters["peak_rss_mb"] = double(PeakResidentKb()) / 1024.0;
}

// SKIRMISH_BENCH_UNITS="24,100" limits the sizes run (the default covers the scaling rows).
std::vector<int> Sizes() {
    std::vector<int> sizes;
    const char* text = std::getenv("SKIRMISH_BENCH_UNITS");
    std::string list = text ? text : "24,50,100,200,400";
    for (size_t at = 0; at < list.size();) {
        size_t comma = list.find(',', at);
        if (comma == std::string::npos) comma = list.size();
        if (int n = std::atoi(list.substr(at, comma - at).c_str()); n >= 2) sizes.push_back(n);
        at = comma + 1;
    }
    return sizes;
}

}  // namespace

int main(int argc, char** argv) {
    for (game::GameType kind : {game::GameType::Tanks, game::GameType::Ships, game::GameType::Soldiers}) {
        auto* b = benchmark::RegisterBenchmark(
            (std::string("BM_SteadyBattle/") + game::KindName(kind)).c_str(), BM_SteadyBattle, kind);
        for (int n : Sizes()) b->Arg(n);
        b->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
