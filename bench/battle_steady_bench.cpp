// A 100-unit battle of the shipped content, stepped as the game steps it: the first scene, then
// the battle scene with a custom battle of 50 computer tanks a side. After a warm-up, each frame
// is timed; the report gives the median and 99th-percentile milliseconds per frame, the heap
// allocations per frame (counted by a replaced operator new) and the process's peak resident
// memory.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/files/files.h"
#include "engine/resources/scene_files.h"
#include "engine/scene/engine.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/battle_simulation.h"
#include "game/battle/game_info.h"
#include "game/units/unit_body.h"

namespace {

constexpr int kWarmup = 150;
// SKIRMISH_BENCH_FRAMES changes the timed frames, e.g. 0 to profile the set-up alone and take
// it away from a profile of the whole run.
int MeasuredFrames() {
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

void BM_HundredUnitBattleFrame(benchmark::State& state) {
    const int perSide = int(state.range(0)) / 2;
    engine::Debug::SetMinimumLevel(engine::LogLevel::Error);
    char pattern[] = "/tmp/skirmish-bench-XXXXXX";
    std::string folder = ::mkdtemp(pattern);
    engine::Files::SetPersistentDataPath(folder);

    std::vector<double> ms;
    double unitsFirst = 0, unitsLast = 0, allocationsPerFrame = 0, lateAllocationsPerFrame = 0;
    for (auto _ : state) {
        engine::Random::InitState(11);
        game::BattleHooks::EndBattle = [] { engine::Time::timeScale = 0.0f; };
        engine::Engine world;
        engine::SceneFiles::Install(world);
        world.LoadSceneNow(engine::SceneFiles::FirstScene());
        game::SimulationSettings settings;
        settings.kind = game::GameType::Tanks;
        settings.mode = game::GameMode::CustomBattle;
        settings.players = 0;
        settings.forces = std::string(size_t(perSide), 'M') + ":" + std::string(size_t(perSide), 'M');
        game::ApplyBattleChoices(settings);
        if (!world.LoadSceneNow("BattleScene")) {
            state.SkipWithError("the battle scene could not be prepared");
            break;
        }
        for (int f = 0; f < kWarmup; ++f) world.Step(engine::Time::fixedDeltaTime);
        unitsFirst = double(world.FindObjectsOfType<game::UnitBody>().size());
        ms.clear();
        long long before = bench::allocations.load();
        const int measured = MeasuredFrames();
        long long lateStart = before;
        for (int f = 0; f < measured; ++f) {
            if (f == measured / 2) lateStart = bench::allocations.load();
            auto t0 = std::chrono::steady_clock::now();
            world.Step(engine::Time::fixedDeltaTime);
            auto t1 = std::chrono::steady_clock::now();
            ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        }
        allocationsPerFrame = measured ? double(bench::allocations.load() - before) / measured : 0.0;
        // The first half still sees pooled copies come out for the first time and grow their
        // lists once; the second half shows what a frame costs once that is over.
        lateAllocationsPerFrame =
            measured ? double(bench::allocations.load() - lateStart) / (measured - measured / 2) : 0.0;
        unitsLast = double(world.FindObjectsOfType<game::UnitBody>().size());
    }
    game::BattleHooks::Clear();
    game::GameInfo::ResetToDefaults();
    engine::Time::timeScale = 1.0f;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);

    state.counters["median_ms"] = Percentile(ms, 0.5);
    state.counters["p99_ms"] = Percentile(ms, 0.99);
    state.counters["max_ms"] = Percentile(ms, 1.0);
    state.counters["allocations_per_frame"] = allocationsPerFrame;
    state.counters["late_allocations_per_frame"] = lateAllocationsPerFrame;
    state.counters["units_at_start"] = unitsFirst;
    state.counters["units_at_end"] = unitsLast;
    state.counters["peak_rss_mb"] = double(PeakResidentKb()) / 1024.0;
}
BENCHMARK(BM_HundredUnitBattleFrame)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
