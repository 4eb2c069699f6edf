#pragma once

// A headless battlefield for combat tests: three teams, a battle manager that hands out kill
// credits, the delayed-action runner, and an object pool holding every pool name, built in code.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/resources/audio_clip.h"
#include "engine/scene/engine.h"
#include "game/battle/battle_manager.h"
#include "game/battle/team.h"
#include "game/control/control_type.h"
#include "game/control/idle_control.h"
#include "game/runtime/coroutiner.h"
#include "game/units/bullet_poolable.h"
#include "game/units/controller_pool.h"
#include "game/units/explosive_bullet.h"
#include "game/units/particle_poolable.h"
#include "game/units/pool_dict.h"
#include "game/units/popup_damage.h"
#include "game/units/shoot_module.h"
#include "game/units/sound_poolable.h"
#include "game/units/tank.h"
#include "game/units/tank_body.h"
#include "game/units/tank_cannon_body.h"

namespace combat_test {

/// Popups remember every number they were given, for checks.
struct PopupLog {
    static std::vector<std::pair<float, bool>>& Shown() {
        static std::vector<std::pair<float, bool>> shown;
        return shown;
    }
};
class RecordingPopup : public game::PopupDamage {
public:
    void Setup(float d, bool crit) override {
        PopupDamage::Setup(d, crit);
        PopupLog::Shown().push_back({d, crit});
    }
};

/// A tank definition with flat values (no growth needed for battle tests).
inline std::shared_ptr<game::Tank> MakeTankData(float hp = 100, float damage = 20,
                                                game::ShootType shoot = game::ShootType::Default,
                                                float reload = 1.5f, float speed = 4, float rotate = 2) {
    auto t = std::make_shared<game::Tank>();
    t->DisplayName = "Test Tank";
    t->FileName = "TestTank";
    t->HP = game::UpgradableValue(hp, 10, 10, 5, 10);
    t->Damage = game::UpgradableValue(damage, 10, 10, 5, 10);
    t->ShootType = shoot;
    t->Speed = game::UpgradableValue(speed, 10, 10, 5, 10);
    t->RotateSpeed = game::UpgradableValue(rotate, 10, 10, 5, 10);
    t->ReloadSpeed = game::UpgradableValue(reload, 10, 10, 5, 10, true);
    return t;
}

/// A unit tree like the tank template: body, box collider and physics body on the root, a
/// "Turret" (facing the hull's front) with its "firepoint" 0.8 ahead.
inline std::unique_ptr<engine::GameObject> MakeTankTree(const std::string& name = "Tank") {
    auto root = engine::GameObject::Create(name);
    root->AddComponent<engine::Rigidbody2D>();
    root->AddComponent<engine::BoxCollider2D>();
    root->AddComponent<game::TankBody>();
    auto turret = engine::GameObject::Create("Turret");
    // Guns aim their +x axis at the target; the turret rests along the hull's front.
    turret->transform.localRotation = 90.0f;
    turret->AddComponent<game::TankCannonBody>();
    auto fire = engine::GameObject::Create("firepoint");
    fire->transform.localPosition = {0.8f, 0.0f};
    fire->transform.localRotation = -90.0f;
    turret->AddChild(std::move(fire));
    root->AddChild(std::move(turret));
    return root;
}

inline std::unique_ptr<engine::GameObject> MakeBulletTree(const std::string& name, bool explosive = false) {
    auto o = engine::GameObject::Create(name);
    auto* rb = o->AddComponent<engine::Rigidbody2D>();
    rb->SetMass(0.01f);  // shells barely push what they hit
    rb->SetCollisionDetectionMode(engine::CollisionDetectionMode2D::Continuous);
    o->AddComponent<engine::CircleCollider2D>()->SetRadius(0.05f);
    if (explosive)
        o->AddComponent<game::ExplosiveBullet>();
    else
        o->AddComponent<game::BulletPoolable>();
    return o;
}

class CombatFixture : public ::testing::Test {
protected:
    engine::Engine world;
    game::Team teams[3];
    std::vector<game::Team*> savedTeams;
    game::ControllerPool* pool = nullptr;
    game::BattleManager* manager = nullptr;
    std::unique_ptr<engine::GameObject> managerHolder;
    int nextId = 1;

    void SetUp() override {
        engine::Random::InitState(20240611);
        PopupLog::Shown().clear();
        savedTeams = game::BattleManager::AllTeams;
        game::BattleManager::AllTeams = {&teams[0], &teams[1], &teams[2]};
        engine::Physics2D::queriesStartInColliders = false;
        world.CreateObject("Coroutiner")->AddComponent<game::Coroutiner>();
        // Every firing sound is a short clip, so sound entries come back on their own.
        game::ShootModule::SoundSource = [](const std::string& name) {
            auto clip = std::make_shared<engine::AudioClip>();
            clip->SetPath("Sounds/" + name);
            clip->length = 0.1f;
            return clip;
        };
        MakeManager();
        MakePool(4);
    }
    void TearDown() override {
        game::ShootModule::SoundSource = nullptr;
        game::BattleManager::AllTeams = savedTeams;
        if (game::BattleManager::Instance == manager) game::BattleManager::Instance = nullptr;
    }

    /// The manager's registry and kill credit, without a battle scene around it: a detached
    /// manager (no world preparation) made the instance by hand.
    void MakeManager() {
        managerHolder = engine::GameObject::Create("BattleManager");
        manager = managerHolder->AddComponent<game::BattleManager>();
        game::BattleManager::Instance = manager;
    }

    void MakePool(int count) {
        auto* holder = world.CreateObject("Pool");
        pool = holder->AddComponent<game::ControllerPool>();
        for (const char* name : {game::ControllerPool::BulletDefault, game::ControllerPool::BulletShotgun,
                                 game::ControllerPool::BulletAutomatic, game::ControllerPool::BulletSniper})
            pool->AddPool(
                name, [name] { return MakeBulletTree(name); }, count);
        pool->AddPool(
            game::ControllerPool::BulletExplosive,
            [] { return MakeBulletTree(game::ControllerPool::BulletExplosive, true); }, count);
        for (const char* name :
             {game::ControllerPool::Explosion, game::ControllerPool::Smoke, game::ControllerPool::Hit})
            pool->AddPool(
                name,
                [name] {
                    auto o = engine::GameObject::Create(name);
                    o->AddComponent<game::ParticlePoolable>();
                    return o;
                },
                count);
        pool->AddPool(
            game::ControllerPool::PopupDamage,
            [] {
                auto o = engine::GameObject::Create("PopupDamage");
                o->AddComponent<RecordingPopup>();
                return o;
            },
            count);
        pool->AddPool(
            game::ControllerPool::Sound,
            [] {
                auto o = engine::GameObject::Create("Sound");
                o->AddComponent<game::SoundPoolable>();
                return o;
            },
            count);
    }

    /// A tank of a team at a position, facing +y, driven by an idle driver unless one is given.
    game::TankBody* MakeTank(int team, engine::Vector2 position, std::shared_ptr<game::Tank> data = nullptr,
                             game::ControlType* driver = nullptr) {
        engine::GameObject* unit = world.Adopt(MakeTankTree("Tank" + std::to_string(nextId)));
        unit->transform.SetPosition(position);
        unit->tag = "Team" + std::to_string(team);
        auto* body = unit->GetComponent<game::TankBody>();
        body->TeamNumber = team;
        body->ID = nextId++;
        body->OpponentTeamsNumbers = game::BattleManager::GetOpponentTeamsNumbers(team);
        body->SetUnitData(data ? data : MakeTankData());
        if (!driver) driver = unit->AddComponent<game::IdleControl>();
        body->Control = driver;
        driver->SetUnitBody(body);
        return body;
    }

    engine::GameObject* MakeWall(engine::Vector2 position, engine::Vector2 size) {
        engine::GameObject* wall = world.CreateObject("Wall");
        wall->transform.SetPosition(position);
        wall->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return wall;
    }

    /// One frame of one physics step.
    void Step(int frames = 1) { world.RunFrames(frames, engine::Time::fixedDeltaTime); }

    size_t Queued(const std::string& name) const { return pool->QueuedCount(name); }
};

}  // namespace combat_test
