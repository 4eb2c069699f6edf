// Tank battles on the shipped data, headless: every tank's gun hits what it aims at, the boss's
// guns all fire, and whole battles fight to an end without the object pool growing.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/files/files.h"
#include "engine/physics/physics_2d.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/scene/engine.h"
#include "game/battle/abstract_minigame.h"
#include "game/battle/battle_simulation.h"
#include "game/battle/game_info.h"
#include "game/battle/simulation_probe.h"
#include "game/battle/unit_factory.h"
#include "game/content/kind_content_fixture.h"
#include "game/control/control_type.h"
#include "game/control/driver_registry.h"
#include "game/control/idle_control.h"
#include "game/control/transform_rotate_module.h"
#include "game/control/turret_module.h"
#include "game/runtime/coroutiner.h"
#include "game/runtime/dont_destroy_on_load.h"
#include "game/units/boss/tank_boss_body.h"
#include "game/units/controller_pool.h"
#include "game/units/tank.h"
#include "game/units/tank_body.h"
#include "game/units/tank_cannon_body.h"

namespace {

using engine::GameObject;

/// The shipped tank content, a fresh save folder and quiet logs for each case.
class TankContent : public content_test::KindContent {
protected:
    TankContent() : KindContent(game::GameType::Tanks, "skirmish-content-battle") {}
};

/// A bare battlefield: the kind's real object pool and the delayed-action runner, no map.
class Range : public content_test::KindField {
protected:
    Range() : KindField(game::GameType::Tanks, "skirmish-content-battle") {}
    void SetUp() override {
        KindField::SetUp();
        // A fatal assertion only leaves the function it stands in, so a failure in the base set-up
        // has to be asked for here before the pool is looked at.
        if (HasFatalFailure()) return;
        ASSERT_NE(game::ControllerPool::Instance, nullptr);
    }
    /// A tank of the definition from the kind's factory, standing still: its seat gets a driver
    /// that gives no commands.
    game::TankBody* MakeTank(const std::shared_ptr<game::Unit>& data, int team, int id, engine::Vector2 at,
                             float hp = 0) {
        // The definition comes from the minigame's own list and may serve for both shooter and
        // target, so the health below is written to a clone. A health of zero or less keeps the
        // definition's value.
        std::shared_ptr<game::Unit> copy = data->Clone();
        if (hp > 0) static_cast<game::Tank&>(*copy).HP.Value = hp;
        auto factory = minigame->GetFactory(minigame->GetPrefab(), copy);
        // The seat must be the one that `still` registers a driver for. Team 2 gets it too, so
        // neither side moves or fires by itself.
        GameObject* unit = factory->CreateInstance(team, game::UnitControlType::PlayerInput, copy);
        if (!unit) return nullptr;
        auto* body = unit->GetComponent<game::TankBody>();
        body->ID = id;
        body->OpponentTeamsNumbers = {team == 1 ? 2 : 1};
        unit->transform.SetPosition(at);
        return body;
    }
    // As a member it lives as long as the fixture, so the idle driver is in place for each tank a
    // test makes.
    game::ScopedDriver still{
        game::GameType::Tanks, game::UnitControlType::PlayerInput,
        [](GameObject& unit) -> game::ControlType* { return unit.AddComponent<game::IdleControl>(); }};
};

TEST_F(Range, EveryTanksGunHitsTheTankItAimsAt) {
    for (const auto& data : minigame->GetAllUnitsData()) {
        SCOPED_TRACE(data->FileName);
        game::TankBody* shooter = MakeTank(data, 1, 1, {0, 0});
        // Five units up from the shooter, with enough health to outlive the shot, so that its
        // TankData can still be read after the loop.
        game::TankBody* target = MakeTank(data, 2, 2, {0, 5}, 10000);
        ASSERT_TRUE(shooter && target);
        int hits = 0;
        target->OnDamageReceived.AddListener([&hits](float) { ++hits; });
        // The components start on this step; the turret module is read only after it.
        Step();
        ASSERT_NE(shooter->turretModule, nullptr);
        // The turret closes a share of its gap every step; fire once it bears on the target.
        GameObject* fire = shooter->firepoint.Get();
        ASSERT_NE(fire, nullptr);
        int fired = -1;
        // -1 stands for "not fired yet". After the shot the loop grants 100 steps of flight: fired
        // at frame 40, it runs through frame 139. The cap of 600 still holds, so a shot at frame
        // 550 would get 50 steps.
        for (int frame = 0; frame < 600 && (fired < 0 || frame < fired + 100); ++frame) {
            shooter->turretModule->RotateTurret(target->gameObject());
            // Measured from the muzzle, not the tank's centre, and afresh each frame, because the
            // turning turret carries the muzzle with it.
            engine::Vector2 toTarget =
                (target->transform().GetPosition() - fire->transform.GetPosition()).Normalized();
            // Both vectors have length one, so the dot product is the cosine of the angle between
            // them: 0.999 is about 2.6 degrees, or some 0.22 units off centre at a distance of 5.
            // Testing `fired` first limits the test to one shot.
            if (fired < 0 && engine::Vector2::Dot(fire->transform.Up(), toTarget) > 0.999f) {
                shooter->Shoot();
                fired = frame;
            }
            Step();
        }
        ASSERT_GE(fired, 0) << "the turret never bore on the target";
        EXPECT_GT(hits, 0);
        // A hit alone is not enough: the damage must also come off the health.
        EXPECT_LT(target->TankData->HP.Value, 10000.0f);
        // The next definition uses the same two spots, and destruction takes effect with a step,
        // so the pair is cleared away before the loop goes round.
        world->Destroy(shooter->gameObject());
        world->Destroy(target->gameObject());
        Step();
    }
}

TEST_F(Range, EveryGunOfTheTankBossFiresAtItsTarget) {
    auto bosses = minigame->GetBosses();
    ASSERT_FALSE(bosses.empty());
    auto data = minigame->GetAllUnitsData().front();
    for (const auto& templ : bosses) {
        SCOPED_TRACE(templ->GetPath());
        // The boss comes straight from its template, not from the factory, so the team checked
        // below is the template's own. The target is therefore put on team 1.
        GameObject* bossObject = engine::Instantiate(*templ, nullptr, {0, 0}, 0);
        ASSERT_NE(bossObject, nullptr);
        auto* boss = bossObject->GetComponent<game::TankBossBody>();
        ASSERT_NE(boss, nullptr);
        EXPECT_EQ(boss->TeamNumber, 2);
        game::TankBody* target = MakeTank(data, 1, 1, {0, 7}, 10000);
        int hits = 0;
        target->OnDamageReceived.AddListener([&hits](float) { ++hits; });
        Step();
        // Taken after the first step and before the shot; this count is the exact number of hits
        // expected at the end.
        size_t guns = boss->cannons.size();
        EXPECT_GE(guns, 2u);
        for (int frame = 0; frame < 100; ++frame) {
            boss->RotateGuns(target->gameObject());
            // By frame 20 the guns have had 21 turns towards the target. The shot then has the 80
            // steps of frames 20 to 99 to arrive.
            if (frame == 20) boss->Shoot();
            Step();
        }
        // Equality catches both a gun that stays silent or misses and one that hits twice.
        EXPECT_EQ(size_t(hits), guns) << "one projectile of each gun reaches the target";
        world->Destroy(bossObject);
        world->Destroy(target->gameObject());
        Step();
    }
}

TEST_F(Range, EveryGunOfTheTankBossTurnsOnceAStepAtItsAuthoredRate) {
    for (const auto& templ : minigame->GetBosses()) {
        SCOPED_TRACE(templ->GetPath());
        GameObject* bossObject = engine::Instantiate(*templ, nullptr, {0, 0}, 0);
        ASSERT_NE(bossObject, nullptr);
        auto* boss = bossObject->GetComponent<game::TankBossBody>();
        ASSERT_NE(boss, nullptr);
        // A plain object will do, since turning the guns needs just something with a position. It
        // lies to the right, so guns facing up have a wide gap to close.
        GameObject* target = world->CreateObject("Target");
        target->transform.SetPosition({9, 0});
        Step();
        ASSERT_FALSE(boss->cannons.empty());
        std::vector<float> before;
        // The angles are stored in the order of `cannons`, so before[i] belongs to cannons[i]. No
        // step comes between here and the check, which leaves the one RotateGuns call as the cause
        // of the change.
        for (auto& c : boss->cannons) before.push_back(c->transform().GetRotation());
        boss->RotateGuns(target);
        for (size_t i = 0; i < boss->cannons.size(); ++i) {
            game::TankCannonBody* c = boss->cannons[i].Get();
            SCOPED_TRACE(c->gameObject()->name);
            // A second cannon body on the same object would turn the same transform twice in one
            // call.
            EXPECT_EQ(c->gameObject()->GetComponents<game::CannonBody>().size(), 1u)
                << "one turning gun per object";
            // One gun's turn of one step, no more, whatever else is mounted nearby.
            engine::Vector2 d = (target->transform.GetPosition() - c->transform().GetPosition()).Normalized();
            // atan2 counts from +x, and the offset brings that to the gun's own zero. For a gun at
            // the origin the angle to (9, 0) is 0, so an offset of 90 would give -90.
            float wanted = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg - c->offset;
            // The share of the gap closed in one step is speed times step length: a speed of 4
            // with steps of 0.02 gives 0.08.
            float once = game::TransformRotateModule::NlerpAngle(
                before[i], wanted, c->rotationSpeed * engine::Time::fixedDeltaTime);
            // DeltaAngle compares round the circle, so 359.995 and 0 count as equal within the
            // tolerance.
            EXPECT_NEAR(engine::Mathf::DeltaAngle(c->transform().GetRotation(), once), 0.0f, 0.01f);
        }
        world->Destroy(bossObject);
        world->Destroy(target);
        Step();
    }
}

TEST_F(TankContent, CampaignBattlesFightToAnEnd) {
    for (int level : {1, 5}) {
        SCOPED_TRACE(level);
        game::SimulationSettings settings;
        settings.kind = game::GameType::Tanks;
        settings.level = level;
        settings.players = 1;
        settings.maxSeconds = 600;
        settings.seed = 11;
        // Seeded before anything else draws, so that a failing battle can be repeated.
        engine::Random::InitState(settings.seed);
        FreshProcess();
        game::SimulationReport report = game::RunSimulation(settings);
        EXPECT_TRUE(report.ended) << report.ToJson();
        EXPECT_NE(report.winner, 0) << report.ToJson();
        EXPECT_GT(report.unitsMade[1], 0);
        EXPECT_GT(report.unitsMade[2], 0);
        // GameInfo is static and outlasts a run; the next level must not start from this one's
        // settings.
        game::GameInfo::ResetToDefaults();
    }
}

TEST_F(TankContent, ABusyBattleNeverGrowsTheObjectPool) {
    // Once the first scene's pool is made, a steady fight cycles its copies: none is added.
    size_t grown = 0, samples = 0;
    // The probe is a static hook and the lambda refers to locals of this test, so the old hook is
    // kept and put back straight after the run.
    auto previous = game::SimulationProbe::OnSecond;
    game::SimulationProbe::OnSecond = [&](const game::SimulationSample& s) {
        ++samples;
        // The counts are unsigned: 40 copies made against 45 authored would wrap round to a huge
        // growth without this test.
        if (s.poolCreated > s.poolAuthored) grown = std::max(grown, s.poolCreated - s.poolAuthored);
    };
    game::SimulationSettings settings;
    settings.kind = game::GameType::Tanks;
    settings.mode = game::GameMode::CustomBattle;
    settings.players = 1;
    settings.forces = "MMH/MM:MMMH/MMM/HH";
    settings.maxSeconds = 400;
    settings.seed = 5;
    engine::Random::InitState(settings.seed);
    game::SimulationReport report = game::RunSimulation(settings);
    game::SimulationProbe::OnSecond = previous;
    EXPECT_TRUE(report.ended) << report.ToJson();
    EXPECT_GT(report.timePlayed, 10) << report.ToJson();
    // With no samples `grown` would stay 0 and the last check would pass without having watched a
    // fight.
    EXPECT_GT(samples, 10u);
    EXPECT_EQ(grown, 0u) << "the pool grew during the fight";
}

}  // namespace
