#pragma once

// Ships for combat and driver tests: the ship template and a cannon template made in code in
// the authored shape, ship teams with flag sprites, and ships built the way the factory builds
// them (definition copy, cannons mounted from the definition's list, driver linked both ways).

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/resources/instantiate.h"
#include "engine/resources/sprite.h"
#include "engine/resources/template.h"
#include "game/battle/ship_factory.h"
#include "game/battle/ship_team.h"
#include "game/units/cannon.h"
#include "game/units/combat_fixture.h"
#include "game/units/ship.h"
#include "game/units/ship_body.h"

namespace combat_test {

inline std::shared_ptr<engine::Sprite> NamedSprite(const std::string& path) {
    auto s = std::make_shared<engine::Sprite>();
    s->SetPath(path);
    return s;
}

/// A cannon as authored: it aims its +x axis, its picture and its "firepoint" lie along it.
inline std::shared_ptr<engine::Template> CannonTemplate() {
    static std::shared_ptr<engine::Template> t = engine::Template::FromJson(nlohmann::ordered_json::parse(R"({
        "name": "Cannon",
        "components": [{"type": "CannonBody", "rotationSpeed": 1, "rotationRange": 360, "damage": 7}],
        "children": [
            {"name": "Picture", "position": [0.1, 0], "rotation": -90,
             "components": [{"type": "SpriteRenderer", "sortingOrder": 6}]},
            {"name": "firepoint", "position": [0.3, 0], "rotation": -90, "components": []}
        ]})"),
                                                                            "test Cannon");
    return t;
}

/// The ship template's shape: body, sails and physics on the root, three masts and "cannons".
inline std::shared_ptr<engine::Template> ShipTemplate() {
    static std::shared_ptr<engine::Template> t = engine::Template::FromJson(nlohmann::ordered_json::parse(R"({
        "name": "Ship",
        "components": [
            {"type": "Rigidbody2D", "bodyType": "Dynamic", "mass": 1, "linearDrag": 1.5, "angularDrag": 3,
             "gravityScale": 0, "collisionDetectionMode": "Discrete"},
            {"type": "BoxCollider2D", "size": [0.8, 1.9]},
            {"type": "SpriteRenderer", "sortingOrder": 10, "size": [1.1, 2.2]},
            {"type": "TrailRenderer", "time": 1.0},
            {"type": "ShipBody"},
            {"type": "SailManager", "sails": [{"ref": "sail1"}, {"ref": "sail2"}, {"ref": "sail3"}]}
        ],
        "children": [
            {"name": "sail1", "position": [0, 0.5], "components": [{"type": "SpriteRenderer", "sortingOrder": 13}]},
            {"name": "sail2", "components": [{"type": "SpriteRenderer", "sortingOrder": 13}],
             "children": [{"name": "nest", "components": []}]},
            {"name": "sail3", "position": [0, -0.5], "components": [{"type": "SpriteRenderer", "sortingOrder": 13}]},
            {"name": "cannons", "components": []}
        ]})"),
                                                                            "test Ship");
    return t;
}

/// A broadside mount: right side (x > 0) rests facing right, left side facing left.
inline game::Cannon Mount(float x, float y, float range = 60.0f) {
    game::Cannon c;
    c.templateObject = CannonTemplate();
    c.pos = {x, y};
    c.rot = x >= 0.0f ? 0.0f : 180.0f;
    c.orderLayer = 3;
    c.rotationSpeed = 60.0f;
    c.rotationRange = range;
    return c;
}

struct ShipValues {
    float hp = 100.0f;
    float damage = 10.0f;
    float speed = 4.0f;
    float rotateSpeed = 2.0f;
    float reload = 2.0f;
    bool sideGunfire = true;
    /// Cannons on each side, spread along the hull.
    int perSide = 2;
};

inline std::shared_ptr<game::Ship> MakeShipData(const ShipValues& v = {}) {
    auto s = std::make_shared<game::Ship>();
    s->DisplayName = s->FileName = "TestShip";
    s->HP = game::UpgradableValue(v.hp, 10, 10, 5, 10);
    s->Damage = game::UpgradableValue(v.damage, 10, 10, 5, 10);
    s->Speed = game::UpgradableValue(v.speed, 10, 10, 5, 10);
    s->RotateSpeed = game::UpgradableValue(v.rotateSpeed, 10, 10, 5, 10);
    s->ReloadSpeed = game::UpgradableValue(v.reload, 10, 10, 5, 10, true);
    s->sideGunfire = v.sideGunfire;
    s->sails = {game::SailType::Large, game::SailType::Large, game::SailType::Small};
    s->HullSprites.fullHP = NamedSprite("Hull/full");
    s->HullSprites.mediumHP = NamedSprite("Hull/medium");
    s->HullSprites.lowHP = NamedSprite("Hull/low");
    s->HullSprites.dead = NamedSprite("Hull/dead");
    for (int i = 0; i < v.perSide; ++i) {
        float y = 0.4f - 0.6f * float(i);
        s->cannons.push_back(Mount(0.4f, y));
        s->cannons.push_back(Mount(-0.4f, y));
    }
    return s;
}

class ShipFixture : public CombatFixture {
protected:
    game::ShipTeam shipTeams[3];

    void SetUp() override {
        CombatFixture::SetUp();
        const char* names[] = {"Outsiders", "Blue", "Red"};
        for (int i = 0; i < 3; ++i) {
            std::string n = names[i];
            shipTeams[i].Flags.fullHP = NamedSprite("Flags/" + n + "_full");
            shipTeams[i].Flags.mediumHP = NamedSprite("Flags/" + n + "_medium");
            shipTeams[i].Flags.lowHP = NamedSprite("Flags/" + n + "_low");
            shipTeams[i].smallFlags.fullHP = NamedSprite("Flags/" + n + "_small");
        }
        game::BattleManager::AllTeams = {&shipTeams[0], &shipTeams[1], &shipTeams[2]};
        WarmBullets();
    }

    /// Hands every pooled ball out once far away and takes it back: a copy's first wake-up
    /// resets its rotation, which would spoil the first broadside of a test.
    void WarmBullets() {
        std::vector<engine::GameObject*> out;
        for (int i = 0; i < 8; ++i)
            out.push_back(pool->SpawnBullet({1000.0f + 3.0f * float(i), 1000.0f}, 0.0f, 0, 0.0f, 0,
                                            game::ControllerPool::BulletDefault));
        for (engine::GameObject* b : out)
            if (b) pool->Return(b->GetComponent<game::BulletPoolable>());
        Step();
    }

    /// A ship of a team at a place, turned `rotation` degrees, built as the factory builds it;
    /// an idle driver unless one is attached by the caller (AttachDriver before the first step).
    game::ShipBody* MakeShip(int team, engine::Vector2 position, float rotation = 0.0f,
                             std::shared_ptr<game::Ship> data = nullptr, bool idle = true) {
        engine::GameObject* unit = engine::Instantiate(ShipTemplate());
        unit->name = "Ship" + std::to_string(nextId);
        unit->tag = "Team" + std::to_string(team);
        unit->transform.SetPosition(position);
        unit->transform.SetRotation(rotation);
        auto* body = unit->GetComponent<game::ShipBody>();
        body->TeamNumber = team;
        body->ID = nextId++;
        body->OpponentTeamsNumbers = game::BattleManager::GetOpponentTeamsNumbers(team);
        auto copy = (data ? data : MakeShipData())->Clone();
        body->SetUnitData(copy);
        auto* ship = dynamic_cast<game::Ship*>(copy.get());
        game::ShipFactory::ShowHull(unit, *ship);
        game::ShipFactory::SetupSails(unit, ship->sails, &shipTeams[team]);
        game::ShipFactory::SetupCannons(unit, ship->cannons, false);
        if (idle) AttachDriver(body, unit->AddComponent<game::IdleControl>());
        return body;
    }

    static void AttachDriver(game::ShipBody* body, game::ControlType* driver) {
        body->Control = driver;
        driver->SetUnitBody(body);
    }

    /// Projectiles out of the pool right now.
    int BulletsOut(int made) const { return made - int(Queued(game::ControllerPool::BulletDefault)); }
};

}  // namespace combat_test
