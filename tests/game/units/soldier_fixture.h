#pragma once

// Soldiers on the combat test battlefield: a unit tree like the soldier template (body and round
// collider on the root, "Shoulders", and a "Gun" with its "firepoint" ahead) and definitions with
// flat values.

#include <memory>
#include <string>

#include "combat_fixture.h"
#include "engine/pathfinding/seeker.h"
#include "engine/render/sprite_renderer.h"
#include "game/units/soldier.h"
#include "game/units/soldier_body.h"

namespace combat_test {

inline std::shared_ptr<game::Soldier> MakeSoldierData(float hp = 60, float damage = 10,
                                                      game::ShootType shoot = game::ShootType::Default,
                                                      float reload = 1.0f, float speed = 2,
                                                      float rotate = 6) {
    auto s = std::make_shared<game::Soldier>();
    s->DisplayName = "Test Soldier";
    s->FileName = "TestSoldier";
    s->HP = game::UpgradableValue(hp, 10, 10, 5, 10);
    s->Damage = game::UpgradableValue(damage, 10, 10, 5, 10);
    s->ShootType = shoot;
    s->Speed = game::UpgradableValue(speed, 10, 10, 5, 10);
    s->RotateSpeed = game::UpgradableValue(rotate, 10, 10, 5, 10);
    s->ReloadSpeed = game::UpgradableValue(reload, 10, 10, 5, 10, true);
    return s;
}

inline std::unique_ptr<engine::GameObject> MakeSoldierTree(const std::string& name = "Soldier") {
    auto root = engine::GameObject::Create(name);
    auto* rb = root->AddComponent<engine::Rigidbody2D>();
    rb->SetFreezeRotation(true);
    rb->SetLinearDrag(4.0f);
    root->AddComponent<engine::CircleCollider2D>()->SetRadius(0.35f);
    root->AddComponent<engine::SpriteRenderer>();
    root->AddComponent<engine::Seeker>();
    auto* body = root->AddComponent<game::SoldierBody>();
    auto* shoulders = root->AddChild(engine::GameObject::Create("Shoulders"));
    body->shoulders.emplace_back(shoulders->AddComponent<engine::SpriteRenderer>());
    auto* gun = root->AddChild(engine::GameObject::Create("Gun"));
    body->gun = gun->AddComponent<engine::SpriteRenderer>();
    auto* fire = gun->AddChild(engine::GameObject::Create("firepoint"));
    fire->transform.localPosition = {0.0f, 0.55f};
    return root;
}

struct SoldierFixture : CombatFixture {
    /// A soldier of a team at a position, facing +y, linked with the driver T (added to it).
    template <class T>
    T* SpawnSoldier(int team, engine::Vector2 position, std::shared_ptr<game::Soldier> data = nullptr) {
        game::SoldierBody* body = MakeSoldier(team, position, std::move(data), false);
        T* driver = body->gameObject()->template AddComponent<T>();
        body->Control = driver;
        driver->SetUnitBody(body);
        return driver;
    }
    /// A soldier with an idle driver unless withDriver is false.
    game::SoldierBody* MakeSoldier(int team, engine::Vector2 position,
                                   std::shared_ptr<game::Soldier> data = nullptr, bool withDriver = true) {
        engine::GameObject* unit = world.Adopt(MakeSoldierTree("Soldier" + std::to_string(nextId)));
        unit->transform.SetPosition(position);
        unit->tag = "Team" + std::to_string(team);
        auto* body = unit->GetComponent<game::SoldierBody>();
        body->TeamNumber = team;
        body->ID = nextId++;
        body->OpponentTeamsNumbers = game::BattleManager::GetOpponentTeamsNumbers(team);
        body->SetUnitData(data ? data : MakeSoldierData());
        if (withDriver) {
            auto* driver = unit->AddComponent<game::IdleControl>();
            body->Control = driver;
            driver->SetUnitBody(body);
        }
        return body;
    }
    /// Projectiles of a pool name in flight, of one shooter or of anyone (owner -1).
    size_t Flying(const char* pool, int owner = -1) {
        size_t n = 0;
        for (auto* b : world.FindObjectsOfType<game::BulletPoolable>())
            n += !b->IsInPool() && b->poolTag == pool && (owner < 0 || b->ownerID == owner);
        return n;
    }
};

}  // namespace combat_test
