/*
 * Builds the battlefield the AI tests run on. SetUp makes the world, points the game's static team
 * list at the fixture's own teams and fills the bullet pool; tanks, walls and grids are then added
 * to that world. TearDown takes the world down and puts the static state back. Shots are counted
 * by a component on each pooled bullet, through a counter shared by the whole file.
 */
#include "game/control/ai/ai_fixture.h"

#include <string>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/pathfinding/pathfinder.h"
#include "engine/pathfinding/seeker.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/game_object.h"
#include "game/battle/battle_manager.h"
#include "game/control/control_type.h"
#include "game/units/bullet_poolable.h"
#include "game/units/controller_pool.h"
#include "game/units/tank.h"
#include "game/units/tank_body.h"
#include "game/units/tank_cannon_body.h"

namespace aitest {

namespace {

int shotsFired = 0;

/// Counts the projectiles handed out: pooled copies are enabled each time they leave the pool.
struct ShotCounter : engine::Component {
    void OnEnable() override { ++shotsFired; }
};

std::unique_ptr<engine::GameObject> MakeBullet() {
    auto b = engine::GameObject::Create("Bullet");
    auto* rb = b->AddComponent<engine::Rigidbody2D>();
    rb->SetGravityScale(0.0f);
    // Continuous detection keeps a fast bullet, only 0.1 in radius, from passing through a
    // collider between two steps.
    rb->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    b->AddComponent<engine::CircleCollider2D>()->SetRadius(0.1f);
    b->AddComponent<game::BulletPoolable>();
    b->AddComponent<ShotCounter>();
    return b;
}

}  // namespace

void AIFixture::Seed(uint64_t seed) { engine::Random::InitState(seed); }

void AIFixture::SetUp() {
    Seed(12345);
    shotsFired = 0;
    world = std::make_unique<engine::Engine>();
    savedTeams = game::BattleManager::AllTeams;
    game::BattleManager::AllTeams = {&teams[0], &teams[1], &teams[2]};
    pool = world->CreateObject("Pool");
    auto* p = pool->AddComponent<game::ControllerPool>();
    p->AddPool(game::ControllerPool::BulletDefault, MakeBullet, 0);
    // Hand every copy out once far away and take it back, so the copies have woken up before
    // the test's shots (a copy's first wake-up resets its rotation).
    std::vector<engine::GameObject*> warm;
    // All copies are out at the same time, 3 units apart so that they do not touch. Returning each
    // one straight away could hand the same copy out again instead of making 40.
    for (int i = 0; i < WarmBullets; ++i)
        warm.push_back(p->SpawnBullet({1000.0f + 3.0f * float(i), 1000.0f}, 0.0f, 0, 0.0f, 0,
                                      game::ControllerPool::BulletDefault));
    for (engine::GameObject* b : warm)
        if (b) p->Return(b->GetComponent<game::BulletPoolable>());
    // The warm-up enabled the bullets too, and those must not count as shots.
    shotsFired = 0;
}

void AIFixture::TearDown() {
    // Goes first, so that the fixture's teams are still listed while objects are destroyed.
    world.reset();
    game::BattleManager::AllTeams = savedTeams;
    engine::Time::timeScale = 1.0f;
}

int AIFixture::BulletsFired() const { return shotsFired; }

// Makes a new Tank on each call, so values a driver rescales belong to one unit alone.
std::shared_ptr<game::Tank> AIFixture::MakeTankData(const TankValues& v) {
    auto t = std::make_shared<game::Tank>();
    t->DisplayName = t->FileName = "Test Tank";
    t->HP.Value = v.hp;
    t->Damage.Value = v.damage;
    t->Speed.Value = v.speed;
    t->RotateSpeed.Value = v.rotateSpeed;
    t->ReloadSpeed.Value = v.reload;
    t->Level = v.level;
    t->ShootType = game::ShootType::Default;
    return t;
}

// Assembles the whole tree detached and hands it to the world last. Name and ID take the same
// number, so nextId may only advance once the name is made.
engine::GameObject* AIFixture::BuildTank(int team, engine::Vector2 pos, float rotation, const TankValues& v) {
    auto tree = engine::GameObject::Create("Tank " + std::to_string(nextId));
    tree->tag = "Team" + std::to_string(team);
    tree->transform.localPosition = pos;
    tree->transform.localRotation = rotation;
    auto* rb = tree->AddComponent<engine::Rigidbody2D>();
    rb->SetGravityScale(0.0f);
    rb->SetLinearDrag(2.0f);
    rb->SetAngularDrag(5.0f);
    tree->AddComponent<engine::CircleCollider2D>()->SetRadius(0.45f);
    auto* body = tree->AddComponent<game::TankBody>();
    body->TeamNumber = team;
    body->ID = nextId++;
    body->OpponentTeamsNumbers = game::BattleManager::GetOpponentTeamsNumbers(team);
    body->SetUnitData(MakeTankData(v));
    tree->AddComponent<engine::Seeker>();
    // A turret aims its right side (+x) at the target; the barrel's fire point sits there and
    // faces that way.
    auto* turret = tree->AddChild(engine::GameObject::Create("Turret"));
    turret->AddComponent<game::TankCannonBody>();
    // The quarter turn points the turret's +x along the hull's forward, which puts the fire point
    // 0.7 ahead; its own -90 cancels the turn, so its up is again the hull's.
    turret->transform.localRotation = 90.0f;
    auto* firepoint = turret->AddChild(engine::GameObject::Create("firepoint"));
    firepoint->transform.localPosition = {0.7f, 0.0f};
    firepoint->transform.localRotation = -90.0f;
    return world->Adopt(std::move(tree));
}

void AIFixture::Link(engine::GameObject* unit, game::ControlType* driver) {
    auto* body = unit->GetComponent<game::TankBody>();
    body->Control = driver;
    driver->SetUnitBody(body);
}

engine::GameObject* AIFixture::SpawnDummy(int team, engine::Vector2 pos, const TankValues& v) {
    return BuildTank(team, pos, 0.0f, v);
}

engine::GameObject* AIFixture::Wall(engine::Vector2 pos, engine::Vector2 size) {
    engine::GameObject* w = world->CreateObject("Wall");
    w->transform.localPosition = pos;
    // With no Rigidbody2D the wall counts as static, which is how Grid tells it from a unit.
    w->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    return w;
}

engine::Pathfinder* AIFixture::Grid(engine::Vector2 center, int width, int depth, float nodeSize) {
    auto tree = engine::GameObject::Create("Pathfinder");
    auto* pf = tree->AddComponent<engine::Pathfinder>();
    pf->center = center;
    pf->width = width;
    pf->depth = depth;
    pf->nodeSize = nodeSize;
    world->Adopt(std::move(tree));
    // Walls may have been placed with no step since, so their colliders are brought up to date
    // before the scan.
    engine::Physics2D::SyncTransforms();
    // Only static colliders (walls) block nodes; units move.
    pf->Scan([](engine::Vector2 c, float size) {
        // The probe is a tenth smaller than the node, so a wall that only touches its edge does
        // not block it: a node of size 1 at 0 is tested from -0.45 to 0.45.
        for (engine::Collider2D* col : engine::Physics2D::OverlapBoxAll(c, {size * 0.9f, size * 0.9f}, 0.0f))
            if (!col->attachedRigidbody()) return true;
        return false;
    });
    return pf;
}

}  // namespace aitest
