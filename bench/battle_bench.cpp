// One physics step of a tank battle: N tanks in two teams drive, turn, aim and fire at each
// other through the game's bodies, modules, guns, pooled shells and contact calls. The same
// bodies (hull boxes and shells) are stepped in bare Box2D with the same motion and firing
// rhythm. Each side is its own benchmark; a run's time is its median milliseconds per step.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/engine.h"
#include "game/battle/battle_manager.h"
#include "game/battle/team.h"
#include "game/control/control_type.h"
#include "game/control/move_module.h"
#include "game/control/rotate_module.h"
#include "game/control/turret_module.h"
#include "game/runtime/coroutiner.h"
#include "game/units/bullet_poolable.h"
#include "game/units/controller_pool.h"
#include "game/units/particle_poolable.h"
#include "game/units/popup_damage.h"
#include "game/units/shoot_module.h"
#include "game/units/sound_poolable.h"
#include "game/units/tank.h"
#include "game/units/tank_body.h"
#include "game/units/tank_cannon_body.h"

namespace {

using engine::Vector2;

// Both sides advance by this same step, so one frame covers an equal stretch of simulated time in
// each.
constexpr float kDt = engine::Time::fixedDeltaTime;
constexpr float kSpeed = 4.0f;
constexpr float kTurn = 2.0f;
constexpr float kReload = 1.5f;
constexpr float kShellSpeed = 10.0f;
constexpr float kShellLife = 2.0f;
constexpr int kWarmup = 150;  // past one shell lifetime, so the pools have reached their steady size
constexpr int kMeasured = 240;

/// Where tank i starts: blue on the left, red on the right, in columns.
Vector2 StartOf(int i, int n) {
    // Integer division splits each team into columns, and max(1, ...) keeps the divisor above
    // zero. For n = 10, sqrt(5) rounds up to 3 rows. Tank 7 is red with k = 3, so it sits in
    // column 1, row 0, at (7.8, -3).
    int side = i % 2, k = i / 2, rows = std::max(1, int(std::ceil(std::sqrt(n / 2.0))));
    return {(side ? 6.0f : -6.0f) + (side ? 1.8f : -1.8f) * float(k / rows),
            -float(rows) + 1.8f * float(k % rows)};
}

/// The bench's driver: every step aims the turret and the hull at its opposite number, drives
/// on at half speed and fires whenever reloaded.
class BenchDriver : public game::ControlType {
public:
    engine::Ref<game::TankBody> body;
    engine::Ref<engine::GameObject> target;
    game::UnitBody* GetUnitBody() const override { return body.Get(); }
    // A body of another type casts to null, and FixedUpdate then does nothing.
    void SetUnitBody(game::UnitBody* b) override { body = dynamic_cast<game::TankBody*>(b); }
    void FixedUpdate() override {
        game::TankBody* b = body.Get();
        engine::GameObject* t = target.Get();
        if (!b || !t || !b->movementModule) return;
        b->turretModule->RotateTurret(t);
        b->rotateModule->RotateTowards(t, 0.0f);
        b->movementModule->Move(0.5f);
        // No timer is kept here. The call is made on every step, and the pace of fire is left to
        // the unit.
        b->Shoot();
    }
};

// The tree is built detached, and GameBattle hands its ownership to the world with Adopt.
std::unique_ptr<engine::GameObject> TankTree() {
    auto root = engine::GameObject::Create("Tank");
    root->AddComponent<engine::Rigidbody2D>()->SetLinearDrag(1.0f);
    root->AddComponent<engine::BoxCollider2D>();
    root->AddComponent<game::TankBody>();
    auto turret = engine::GameObject::Create("Turret");
    turret->transform.localRotation = 90.0f;
    turret->AddComponent<game::TankCannonBody>();
    auto fire = engine::GameObject::Create("firepoint");
    fire->transform.localPosition = {0.8f, 0.0f};
    // The turret's 90 and this -90 cancel out, so the firepoint starts out facing the way the hull
    // does.
    fire->transform.localRotation = -90.0f;
    turret->AddChild(std::move(fire));
    root->AddChild(std::move(turret));
    return root;
}

// Passed to the pool uncalled, as the factory for each shell copy. The radius must stay equal to
// the circle in RawBattle.
std::unique_ptr<engine::GameObject> ShellTree() {
    auto o = engine::GameObject::Create("Bullet");
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    rb->SetMass(0.01f);
    o->AddComponent<engine::CircleCollider2D>()->SetRadius(0.05f);
    o->AddComponent<game::BulletPoolable>();
    return o;
}

template <class T>
std::unique_ptr<engine::GameObject> Effect(const char* name) {
    auto o = engine::GameObject::Create(name);
    o->AddComponent<T>();
    return o;
}

// The value half is the distance from the centre to the middle of a wall. The walls are 1 thick,
// so the free space ends at half - 0.5: for n = 50, half is 14.25 and the inner face is at 13.75.
void Walls(engine::Engine& world, float half) {
    struct W {
        Vector2 at, size;
    } walls[] = {{{0, half}, {2 * half, 1}},
                 {{0, -half}, {2 * half, 1}},
                 {{half, 0}, {1, 2 * half}},
                 {{-half, 0}, {1, 2 * half}}};
    for (auto& w : walls) {
        auto* o = world.CreateObject("Wall");
        o->transform.SetPosition(w.at);
        o->AddComponent<engine::BoxCollider2D>()->SetSize(w.size);
    }
}

// Takes a copy, so sorting leaves the caller's samples in step order. An even count gives the
// upper of the two middle values: 240 samples give index 120.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// GameBattle returns only the times, so it leaves these here for BM_TankBattleGame to report. Each
// run overwrites them.
double hitsDealt = 0, shellsMade = 0, copiesAtWarmup = 0;

/// Milliseconds of each measured step of the game's battle.
std::vector<double> GameBattle(int n) {
    engine::Debug::SetMinimumLevel(engine::LogLevel::Error);
    // A fixed seed starts each run from the same random state.
    engine::Random::InitState(5);
    engine::Engine world;
    game::Team teams[3];
    // The list holds pointers to local variables, so it has to be cleared before this function
    // returns.
    game::BattleManager::AllTeams = {&teams[0], &teams[1], &teams[2]};
    engine::Physics2D::queriesStartInColliders = false;
    // Answers each request with a null clip, so no audio data comes in through this hook.
    game::ShootModule::SoundSource = [](const std::string&) { return std::shared_ptr<engine::AudioClip>(); };
    world.CreateObject("Coroutiner")->AddComponent<game::Coroutiner>();
    auto* pool = world.CreateObject("Pool")->AddComponent<game::ControllerPool>();
    // A shell lives 2 s and a tank reloads in 1.5 s, so at most two of its shells are in flight at
    // once. RawBattle allots the same number.
    int shells = n * 2;
    pool->AddPool(game::ControllerPool::BulletDefault, ShellTree, shells);
    pool->AddPool(
        game::ControllerPool::Smoke, [] { return Effect<game::ParticlePoolable>("Smoke"); }, n);
    pool->AddPool(
        game::ControllerPool::Explosion, [] { return Effect<game::ParticlePoolable>("Explosion"); }, 4);
    pool->AddPool(
        game::ControllerPool::PopupDamage, [] { return Effect<game::PopupDamage>("PopupDamage"); }, n);
    pool->AddPool(
        game::ControllerPool::Sound, [] { return Effect<game::SoundPoolable>("Sound"); }, n);
    Walls(world, 8.0f + float(n) / 8.0f);

    auto data = std::make_shared<game::Tank>();
    // At 10 damage a hit, a tank would need 100,000 hits to fall, so the number of tanks stays at
    // n for the whole run. The sum of lost HP below repeats this starting value and must change
    // with it.
    data->HP = game::UpgradableValue(1e6f, 0, 0, 0, 0);
    data->Damage = game::UpgradableValue(10, 0, 0, 0, 0);
    data->Speed = game::UpgradableValue(kSpeed, 0, 0, 0, 0);
    data->RotateSpeed = game::UpgradableValue(kTurn, 0, 0, 0, 0);
    data->ReloadSpeed = game::UpgradableValue(kReload, 0, 0, 0, 0, true);

    std::vector<BenchDriver*> drivers;
    std::vector<engine::GameObject*> units;
    for (int i = 0; i < n; ++i) {
        engine::GameObject* unit = world.Adopt(TankTree());
        unit->transform.SetPosition(StartOf(i, n));
        // Even tanks get team 1 and odd ones team 2, which matches the side StartOf puts them on.
        int team = 1 + i % 2;
        unit->tag = "Team" + std::to_string(team);
        auto* body = unit->GetComponent<game::TankBody>();
        body->TeamNumber = team;
        body->ID = i + 1;
        body->OpponentTeamsNumbers = game::BattleManager::GetOpponentTeamsNumbers(team);
        // Each tank gets its own clone, because HP is read back per tank at the end.
        body->SetUnitData(data->Clone());
        auto* driver = unit->AddComponent<BenchDriver>();
        body->Control = driver;
        driver->SetUnitBody(body);
        drivers.push_back(driver);
        units.push_back(unit);
    }
    // Runs once all units exist, since tank 0 aims at tank 1 and tank 1 at tank 0. With an odd n
    // the min keeps the index in range, and the last tank gets itself as target.
    for (int i = 0; i < n; ++i)
        drivers[size_t(i)]->target = units[size_t(i % 2 ? i - 1 : std::min(i + 1, n - 1))];

    std::vector<double> ms;
    for (int f = 0; f < kWarmup + kMeasured; ++f) {
        auto t0 = std::chrono::steady_clock::now();
        world.Step(kDt);
        auto t1 = std::chrono::steady_clock::now();
        // Warm-up steps run in full but are not recorded, which leaves kMeasured samples.
        if (f >= kWarmup) ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        if (f == kWarmup) copiesAtWarmup = double(pool->CreatedCount());
    }
    double lost = 0;
    for (auto* u : units) lost += 1e6 - double(u->GetComponent<game::TankBody>()->TankData->HP.Value);
    hitsDealt = lost;
    shellsMade = double(pool->CreatedCount());
    // These statics outlive the function, so the hook and the pointers to the local teams are
    // dropped here.
    game::ShootModule::SoundSource = nullptr;
    game::BattleManager::AllTeams.clear();
    return ms;
}

/// The same bodies in bare Box2D: hull boxes steered the same way, shells fired on the same
/// rhythm and recycled after their life or their first contact.
std::vector<double> RawBattle(int n) {
    b2World world(b2Vec2(0, 0));
    // Repeats the size passed to Walls in GameBattle. Change both together or the arenas differ.
    float half = 8.0f + float(n) / 8.0f;
    {
        b2BodyDef def;
        b2Body* walls = world.CreateBody(&def);
        b2PolygonShape box;
        // SetAsBox takes half extents, so half by 0.5 gives the same wall as the size 2 * half by
        // 1 on the game side.
        box.SetAsBox(half, 0.5f, b2Vec2(0, half), 0);
        walls->CreateFixture(&box, 0);
        box.SetAsBox(half, 0.5f, b2Vec2(0, -half), 0);
        walls->CreateFixture(&box, 0);
        box.SetAsBox(0.5f, half, b2Vec2(half, 0), 0);
        walls->CreateFixture(&box, 0);
        box.SetAsBox(0.5f, half, b2Vec2(-half, 0), 0);
        walls->CreateFixture(&box, 0);
    }
    struct Shell {
        b2Body* body;
        float age;
        bool live;
    };
    // Box2D calls this from inside Step, while the world is locked and a body can't be disabled.
    // The contact therefore only sets a huge age, and the loop after Step retires the shell. Walls
    // and hulls carry a zero user pointer and are skipped.
    struct Hits : b2ContactListener {
        void BeginContact(b2Contact* c) override {
            for (b2Fixture* f : {c->GetFixtureA(), c->GetFixtureB()})
                if (auto* s = reinterpret_cast<Shell*>(f->GetUserData().pointer)) s->age = 1e9f;
        }
    } hits;
    world.SetContactListener(&hits);

    std::vector<b2Body*> tanks;
    for (int i = 0; i < n; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        Vector2 p = StartOf(i, n);
        def.position.Set(p.x, p.y);
        def.linearDamping = 1.0f;
        b2Body* b = world.CreateBody(&def);
        b2PolygonShape box;
        box.SetAsBox(0.5f, 0.5f);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.density = 1.0f;
        b->CreateFixture(&fd);
        tanks.push_back(b);
    }
    // Each fixture keeps the address of its Shell. Holding them by unique_ptr keeps those
    // addresses fixed when the vector grows.
    std::vector<std::unique_ptr<Shell>> shells;
    for (int i = 0; i < n * 2; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.bullet = false;
        // An unfired shell is disabled, so it takes no part in collision or movement until it is
        // shot.
        def.enabled = false;
        b2Body* b = world.CreateBody(&def);
        b2CircleShape c;
        c.m_radius = 0.05f;
        b2FixtureDef fd;
        fd.shape = &c;
        fd.density = 1.0f;
        auto s = std::make_unique<Shell>(Shell{b, 0, false});
        fd.userData.pointer = reinterpret_cast<uintptr_t>(s.get());
        b->CreateFixture(&fd);
        shells.push_back(std::move(s));
    }
    // Starting at zero makes every tank fire on the first step.
    std::vector<float> reload(size_t(n), 0.0f);

    std::vector<double> ms;
    for (int f = 0; f < kWarmup + kMeasured; ++f) {
        auto t0 = std::chrono::steady_clock::now();
        // Steering and firing are inside the timed stretch because the game side does this work
        // within its own Step.
        for (int i = 0; i < n; ++i) {
            b2Body* b = tanks[size_t(i)];
            b2Body* t = tanks[size_t(i % 2 ? i - 1 : std::min(i + 1, n - 1))];
            b2Vec2 d = t->GetPosition() - b->GetPosition();
            float a = b->GetAngle();
            b2Vec2 up(-std::sin(a), std::cos(a));
            float len = d.Length();
            // Skips the division when the two centres coincide, as they do for a tank that targets
            // itself.
            if (len > 1e-5f) d *= 1.0f / len;
            // The cross product is the sine of the angle between target and heading, so the turn
            // slows as the hull lines up. At angle 0, up is (0, 1); a target to the right, d = (1,
            // 0), gives 1 * -2 = -2, a clockwise turn.
            b->SetAngularVelocity((d.x * up.y - d.y * up.x) * -kTurn);
            // Set afresh on each step, so damping or a push from a contact does not carry over
            // into the next one.
            b->SetLinearVelocity(0.5f * kSpeed * up);
            if ((reload[size_t(i)] -= kDt) <= 0) {
                // Reset before the search for a shell, so a tank that finds none free still waits
                // a full reload.
                reload[size_t(i)] = kReload;
                for (auto& s : shells)
                    if (!s->live) {
                        s->live = true;
                        s->age = 0;
                        s->body->SetEnabled(true);
                        // The hull reaches 0.5 from its centre and the shell's radius is 0.05, so
                        // at 0.8 ahead the shell starts 0.25 clear of its own tank.
                        s->body->SetTransform(b->GetPosition() + 0.8f * up, a);
                        s->body->SetLinearVelocity(kShellSpeed * up);
                        break;
                    }
            }
        }
        world.Step(kDt, 8, 3);
        // Must come after Step, when the world is unlocked again. A shell marked by a contact
        // passes the age test in the same frame and is free for the next shot.
        for (auto& s : shells)
            if (s->live && (s->age += kDt) >= kShellLife) {
                s->live = false;
                s->body->SetEnabled(false);
            }
        auto t1 = std::chrono::steady_clock::now();
        if (f >= kWarmup) ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    return ms;
}

// The two sides are separate benchmarks so that repetitions can run them interleaved in random
// order (--benchmark_enable_random_interleaving): a burst of load on the machine then falls on
// both sides alike instead of on one. A repetition's time is its median step.
void BM_TankBattleGame(benchmark::State& state) {
    const int n = int(state.range(0));
    double game = 0;
    for (auto _ : state) {
        game = Median(GameBattle(n));
        // The library expects seconds, so 2.5 ms is passed as 0.0025. Building the battle and
        // warming it up do not count towards the reported time.
        state.SetIterationTime(game / 1000.0);
    }
    state.counters["ms_per_step"] = game;
    state.counters["damage_dealt"] = hitsDealt;
    state.counters["pool_copies"] = shellsMade;
    state.counters["copies_made_while_measured"] = shellsMade - copiesAtWarmup;
}

void BM_TankBattleBox2D(benchmark::State& state) {
    const int n = int(state.range(0));
    double raw = 0;
    for (auto _ : state) {
        raw = Median(RawBattle(n));
        state.SetIterationTime(raw / 1000.0);
    }
    // Uses the same counter name as the game benchmark, so the two results can be compared
    // directly.
    state.counters["ms_per_step"] = raw;
}

// One iteration is already a whole battle of 390 steps, so the count is fixed at 1 instead of
// being chosen by the library. UseManualTime makes it use the median handed to SetIterationTime.
BENCHMARK(BM_TankBattleGame)
    ->Arg(10)
    ->Arg(50)
    ->Arg(200)
    ->Arg(400)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// Keep these sizes equal to those of the game benchmark, or a row has no counterpart.
BENCHMARK(BM_TankBattleBox2D)
    ->Arg(10)
    ->Arg(50)
    ->Arg(200)
    ->Arg(400)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
