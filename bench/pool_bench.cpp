// Pool churn: the battle's projectiles taken from the object pool and given back, against the
// same projectiles made from their template and destroyed each time. Every frame K shells go out
// and the K of the frame before come back (or are destroyed); the frame itself is stepped in both,
// so the ratio is what a frame of shooting costs with and without the pool. Also counts the heap
// allocations of a pooled frame once the pool is warm.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "engine/core/log.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/scene/engine.h"
#include "game/units/bullet_poolable.h"
#include "game/units/controller_pool.h"

namespace {

constexpr float kDt = 0.02f;
constexpr const char* kShell = "Game Pools/Items/Bullet";

std::shared_ptr<engine::Template> ShellTemplate() {
    static std::shared_ptr<engine::Template> t = [] {
        engine::Debug::SetMinimumLevel(engine::LogLevel::Error);
        auto loaded = engine::Resources::Load<engine::Template>(kShell);
        if (!loaded) {
            std::fprintf(stderr, "pool_bench: no shell template at %s\n", kShell);
            std::exit(1);
        }
        return loaded;
    }();
    return t;
}

/// Where shell i of a frame goes: spread on a line, far apart, flying out of the way.
engine::Vector2 Muzzle(int i) { return {float(i) * 2.0f, 0.0f}; }

std::map<std::string, double> perFrameUs;
double pooledAllocationsPerFrame = 0;

void BM_PooledShells(benchmark::State& state) {
    const int k = int(state.range(0));
    engine::Engine world;
    auto* pool = world.CreateObject("Pool")->AddComponent<game::ControllerPool>();
    auto templ = ShellTemplate();
    pool->AddPool(
        game::ControllerPool::BulletDefault, [templ] { return engine::BuildDetached(*templ); }, 2 * k);
    std::vector<game::Poolable*> flying;
    auto frame = [&] {
        for (game::Poolable* p : flying) p->ReturnToPool();
        flying.clear();
        for (int i = 0; i < k; ++i)
            if (auto* o =
                    pool->SpawnBullet(Muzzle(i), 0.0f, 1, 10.0f, 1, game::ControllerPool::BulletDefault))
                flying.push_back(o->GetComponent<game::Poolable>());
        world.Step(kDt);
    };
    for (int i = 0; i < 20; ++i) frame();  // warm: every copy made, every queue at its size
    long long before = bench::allocations.load();
    int frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    pooledAllocationsPerFrame = double(bench::allocations.load() - before) / std::max(frames, 1);
    state.counters["allocations_per_frame"] = pooledAllocationsPerFrame;
    state.counters["copies_made"] = double(pool->CreatedCount());
}

void BM_CreatedShells(benchmark::State& state) {
    const int k = int(state.range(0));
    engine::Engine world;
    auto templ = ShellTemplate();
    std::vector<engine::GameObject*> flying;
    auto frame = [&] {
        for (engine::GameObject* o : flying) world.Destroy(o);
        flying.clear();
        for (int i = 0; i < k; ++i)
            if (auto* o = engine::Instantiate(*templ, nullptr, Muzzle(i), 0.0f)) flying.push_back(o);
        world.Step(kDt);
    };
    for (int i = 0; i < 20; ++i) frame();
    for (auto _ : state) frame();
}

BENCHMARK(BM_PooledShells)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreatedShells)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);

/// Prints as usual and keeps each run's time per frame for the ratio lines.
class Keeper : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration) perFrameUs[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Keeper keeper;
    benchmark::RunSpecifiedBenchmarks(&keeper);
    std::printf("\nFrame with K shells out and K back, pooled / made and destroyed\n");
    for (const char* k : {"10", "50"}) {
        auto pooled = perFrameUs.find(std::string("BM_PooledShells/") + k);
        auto made = perFrameUs.find(std::string("BM_CreatedShells/") + k);
        if (pooled == perFrameUs.end() || made == perFrameUs.end()) continue;
        std::printf("  K = %s: %.1f us / %.1f us = %.2fx\n", k, pooled->second, made->second,
                    pooled->second / made->second);
    }
    std::printf("pooled frame heap allocations (warm): %.1f\n", pooledAllocationsPerFrame);
    benchmark::Shutdown();
    return 0;
}
