#pragma once

// A headless battlefield for the computer players' tests: three teams, a bullet pool, optional
// walls and a path-finding grid, and tanks built the way the factory builds them.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/engine.h"
#include "game/battle/team.h"

namespace engine {
class GameObject;
class Pathfinder;
}  // namespace engine

namespace game {
class ControlType;
class Tank;
class TankBody;
}  // namespace game

namespace aitest {

/// Values of a test tank; the defaults make a slow-reloading, quick-turning tank.
struct TankValues {
    float hp = 100.0f;
    float damage = 10.0f;
    float speed = 2.0f;
    float rotateSpeed = 3.0f;
    float reload = 1.0f;
    int level = 0;
};

class AIFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Seeds the shared random source (every test starts from a fixed seed).
    void Seed(uint64_t seed);

    static std::shared_ptr<game::Tank> MakeTankData(const TankValues& v = {});

    /// A tank of a team at a place, facing `rotation` degrees, with the driver T; the driver and
    /// the body are linked as the factory links them. Starts on the next step.
    template <class T>
    T* SpawnTank(int team, engine::Vector2 pos, float rotation = 0.0f, const TankValues& v = {}) {
        engine::GameObject* unit = BuildTank(team, pos, rotation, v);
        T* driver = unit->AddComponent<T>();
        Link(unit, driver);
        return driver;
    }
    /// A tank without a driver (a target that stands still).
    engine::GameObject* SpawnDummy(int team, engine::Vector2 pos, const TankValues& v = {});
    /// A static wall centred on pos.
    engine::GameObject* Wall(engine::Vector2 pos, engine::Vector2 size);
    /// A path-finding grid scanned against the walls made so far.
    engine::Pathfinder* Grid(engine::Vector2 center, int width, int depth, float nodeSize = 1.0f);
    /// Projectiles fired so far ("Bullet" pool entries handed out).
    int BulletsFired() const;

    /// Steps whole physics steps (one per frame).
    void Steps(int n) { world->RunFrames(n); }
    void Seconds(float s) { world->RunFrames(static_cast<int>(s / 0.02f + 0.5f)); }

    /// Projectiles made ready in the pool before each test.
    static constexpr int WarmBullets = 40;

    std::unique_ptr<engine::Engine> world;
    game::Team teams[3];
    int nextId = 1;

private:
    engine::GameObject* BuildTank(int team, engine::Vector2 pos, float rotation, const TankValues& v);
    static void Link(engine::GameObject* unit, game::ControlType* driver);
    std::vector<game::Team*> savedTeams;
    engine::GameObject* pool = nullptr;
};

}  // namespace aitest
