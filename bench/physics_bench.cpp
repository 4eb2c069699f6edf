// Steps N bouncing circles in a walled box, once through the engine's physics layer and once in
// bare Box2D, and prints how much the layer (transform sync and contact calls) costs on top.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/engine.h"

namespace {

using namespace engine;

constexpr float kRadius = 0.5f;
// Centres start 1.6 apart and each circle is 1 wide, so neighbours begin with a gap of 0.6 and
// none overlap.
constexpr float kSpacing = 1.6f;
constexpr float kDt = 0.02f;

struct Layout {
    int columns;
    float half;  // half the inner width of the box
    std::vector<Vector2> positions, velocities;
};

// Places n circles on the smallest square grid that holds them and gives each a random velocity.
// The fixed seed makes the bare and the engine scenes start alike.
Layout MakeLayout(int n) {
    Layout l;
    l.columns = 1;
    while (l.columns * l.columns < n) ++l.columns;
    // For 50 circles there are 8 columns and half is 7.4; the centres run from -5.6 to 5.6, which
    // leaves 1.3 between the outer circles and the wall.
    l.half = l.columns * kSpacing * 0.5f + 1.0f;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> speed(2.0f, 5.0f), turn(0.0f, 6.2831853f);
    for (int i = 0; i < n; ++i) {
        float x = -l.half + 1.0f + kSpacing * (0.5f + float(i % l.columns));
        float y = -l.half + 1.0f + kSpacing * (0.5f + float(i / l.columns));
        float s = speed(rng), a = turn(rng);
        l.positions.push_back({x, y});
        l.velocities.push_back({s * std::cos(a), s * std::sin(a)});
    }
    return l;
}

// The four walls: centre and size.
std::vector<std::pair<Vector2, Vector2>> Walls(float half) {
    // Each wall is 1 thick and its centre lies 0.5 outside the inner edge. The extra 2 of length
    // covers both neighbouring walls' thickness, so the corners are closed.
    float len = 2 * half + 2;
    return {{{0, half + 0.5f}, {len, 1}},
            {{0, -half - 0.5f}, {len, 1}},
            {{half + 0.5f, 0}, {1, len}},
            {{-half - 0.5f, 0}, {1, len}}};
}

// The baseline. Without gravity or friction and with full restitution the circles keep moving, so
// contacts keep coming throughout the run.
void RawBox2D(benchmark::State& state) {
    Layout l = MakeLayout(int(state.range(0)));
    b2World world(b2Vec2(0, 0));
    for (auto& [c, s] : Walls(l.half)) {
        // A body definition is static unless its type is set, which is what the walls need.
        b2BodyDef def;
        def.position.Set(c.x, c.y);
        b2Body* b = world.CreateBody(&def);
        b2PolygonShape box;
        // SetAsBox takes half extents, hence the halved sizes.
        box.SetAsBox(s.x / 2, s.y / 2);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.friction = 0;
        fd.restitution = 1;
        b->CreateFixture(&fd);
    }
    for (size_t i = 0; i < l.positions.size(); ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(l.positions[i].x, l.positions[i].y);
        def.linearVelocity.Set(l.velocities[i].x, l.velocities[i].y);
        b2Body* b = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = kRadius;
        b2FixtureDef fd;
        fd.shape = &circle;
        fd.density = 1.0f / (3.14159265f * kRadius * kRadius);  // 1 kg, as the layer's default mass
        fd.friction = 0;
        fd.restitution = 1;
        // CreateFixture clones the shape, so the local circle may go out of scope.
        b->CreateFixture(&fd);
    }
    // Untimed steps let the regular starting grid break up; EngineScene runs the same number of
    // frames before its timing.
    for (int i = 0; i < 50; ++i) world.Step(kDt, 8, 3);
    for (auto _ : state) world.Step(kDt, 8, 3);
    // Box2D counts pairs whose bounding boxes overlap, so this can exceed the number of circles
    // touching.
    state.counters["contacts"] = world.GetContactCount();
}

/// A game component listening to the contacts of its ball, as unit bodies and projectiles do.
struct HitCounter : Component {
    int hits = 0;
    void OnCollisionEnter2D(const Collision2D&) override { ++hits; }
};

// The same walls and circles built from game objects, with a contact listener on each ball so that
// the cost of the contact calls is part of what is measured.
struct EngineScene {
    Engine engine;
    explicit EngineScene(int n) {
        Layout l = MakeLayout(n);
        for (auto& [c, s] : Walls(l.half)) {
            GameObject* w = engine.CreateObject("Wall");
            w->transform.localPosition = c;
            auto* box = w->AddComponent<BoxCollider2D>();
            box->SetSize(s);
            box->SetFriction(0);
            box->SetBounciness(1);
        }
        for (size_t i = 0; i < l.positions.size(); ++i) {
            GameObject* o = engine.CreateObject("Ball");
            o->transform.localPosition = l.positions[i];
            auto* rb = o->AddComponent<Rigidbody2D>();
            // Bare Box2D bodies have no angular damping by default, so the layer's is set to
            // match.
            rb->SetAngularDrag(0);
            auto* c = o->AddComponent<CircleCollider2D>();
            c->SetRadius(kRadius);
            c->SetFriction(0);
            c->SetBounciness(1);
            o->AddComponent<HitCounter>();
            rb->SetVelocity(l.velocities[i]);
        }
        engine.RunFrames(50);
    }
};

// Times the physics step alone, without the rest of a frame, and is the figure set against the
// bare baseline. The allocation count starts after the scene is built, so set-up is left out.
void EnginePhysicsStep(benchmark::State& state) {
    EngineScene scene(int(state.range(0)));
    PhysicsWorld& physics = scene.engine.Physics();
    long long before = bench::allocations.load();
    long long steps = 0;
    for (auto _ : state) {
        physics.Step(kDt);
        ++steps;
    }
    // The divisor falls back to 1 so that a run without steps does not divide by zero.
    state.counters["allocs/step"] = double(bench::allocations.load() - before) / double(steps ? steps : 1);
    state.counters["contacts"] = physics.Box2D().GetContactCount();
}

// Times a whole engine frame on the same scene; the difference from EnginePhysicsStep shows what
// the frame adds around the physics.
void EngineFrame(benchmark::State& state) {
    EngineScene scene(int(state.range(0)));
    for (auto _ : state) scene.engine.Step(kDt);
}

// The three share sizes and time unit, so their times can be divided directly. Each size becomes
// part of the name, as in "RawBox2D/200", which main looks up.
BENCHMARK(RawBox2D)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(EnginePhysicsStep)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineFrame)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// Prints as usual and keeps each run's time per step for the ratio table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration || r.aggregate_name == "mean")
                times[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    // Time per iteration by full benchmark name. A repeated run of the same name overwrites the
    // earlier one.
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nTime per step, engine layer / raw Box2D (goal: at most 1.30 at N = 200)\n");
    // Kept as text because they are joined to the names the library gives the runs.
    for (const char* n : {"50", "200", "1000"}) {
        auto raw = reporter.times.find(std::string("RawBox2D/") + n);
        auto layer = reporter.times.find(std::string("EnginePhysicsStep/") + n);
        auto frame = reporter.times.find(std::string("EngineFrame/") + n);
        // Skips a size that a filter left without a baseline or a layer time, and a zero baseline
        // that could not be divided by. The whole-frame figure is optional.
        if (raw == reporter.times.end() || layer == reporter.times.end() || raw->second <= 0) continue;
        // A bare step of 100 us and a layer step of 120 us print 1.20x, so the layer adds a fifth.
        std::printf("  N = %4s: physics step %.2fx", n, layer->second / raw->second);
        if (frame != reporter.times.end()) std::printf(", whole frame %.2fx", frame->second / raw->second);
        std::printf("\n");
    }
    benchmark::Shutdown();
    return 0;
}
