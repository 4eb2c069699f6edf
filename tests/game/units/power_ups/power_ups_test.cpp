// Power-ups on a headless battlefield: the carrier's flight and drop, the pick-up rules and
// effects, and the icon bar of a player view.

#include <gtest/gtest.h>

#include <cmath>

#include "../combat_fixture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/battle/abstract_game_mode.h"
#include "game/battle/abstract_minigame.h"
#include "game/battle/game_info.h"
#include "game/battle/player_view.h"
#include "game/units/battlefield_tally.h"
#include "game/units/boss/tank_boss_body.h"
#include "game/units/power_ups/power_up.h"
#include "game/units/power_ups/power_up_dropper.h"
#include "game/units/power_ups/power_up_ui_holder.h"
#include "game/units/power_ups/power_up_ui_item.h"
#include "game/units/singlegun_shoot_module.h"

using namespace combat_test;
using engine::GameObject;
using engine::Vector2;
using game::PowerType;

namespace {

// Builds power-ups, carriers, tanks and a boss by hand in the combat fixture's world, then steps
// time and checks who takes what, when a carrier drops and when it leaves. A carrier flies to its
// drop place, leaves a power-up there and flies on; a tank that touches the power-up gets its
// effect. The number of power-ups lying about, the tally and the current game are static state
// that outlives a test, so they are reset or put back around each one. Further tests follow the
// icon bar, alone and inside the player view templates.
struct PowerUpTest : CombatFixture {
    std::shared_ptr<game::AbstractMinigame> savedGame;

    void SetUp() override {
        CombatFixture::SetUp();
        // Kept because a test may choose another current game, as the soldiers' drop test does;
        // TearDown puts this one back.
        savedGame = game::GameInfo::GetCurrentGame();
        game::AbstractGameMode::SpawnedPowerUps = 0;
        game::BattlefieldTally::Reset();
    }
    void TearDown() override {
        game::GameInfo::SetCurrentGame(savedGame);
        game::AbstractGameMode::SpawnedPowerUps = 0;
        CombatFixture::TearDown();
    }

    // The type is set after the component is added but before a step runs. The collider is a
    // trigger, so a body can overlap the power-up without being pushed away by it.
    game::PowerUp* MakePowerUp(PowerType type, Vector2 at) {
        GameObject* o = world.CreateObject("PowerUp");
        o->transform.SetPosition(at);
        auto* trigger = o->AddComponent<engine::CircleCollider2D>();
        trigger->SetRadius(0.5f);
        trigger->SetIsTrigger(true);
        o->AddComponent<engine::SpriteRenderer>();
        auto* power = o->AddComponent<game::PowerUp>();
        power->powerType = type;
        return power;
    }

    game::PowerUpDropper* MakeCarrier(Vector2 at, Vector2 dropPlace) {
        GameObject* o = world.CreateObject("Carrier");
        o->transform.SetPosition(at);
        auto* carrier = o->AddComponent<game::PowerUpDropper>();
        carrier->SetDropPlace(dropPlace);
        return carrier;
    }

    std::vector<game::PowerUp*> Dropped() { return world.FindObjectsOfType<game::PowerUp>(); }

    /// Steps frames until the condition holds; answers the game seconds it took (or -1).
    template <class F>
    float StepUntil(F done, float maxSeconds) {
        // The condition is tested before each step: one that is already true gives 0, and one that
        // turns true during the third step gives three fixed steps. What the very last step brings
        // about is not looked at, so that case still answers -1.
        for (int i = 0; i * engine::Time::fixedDeltaTime < maxSeconds; ++i) {
            if (done()) return float(i) * engine::Time::fixedDeltaTime;
            Step();
        }
        return -1.0f;
    }
};

TEST_F(PowerUpTest, ATankTakesEachEffectAndThePowerUpGoes) {
    struct Case {
        PowerType type;
        float duration;
    };
    for (Case c : {Case{PowerType::FullHP, 1.0f}, Case{PowerType::DoubleDamage, 15.0f}}) {
        SCOPED_TRACE(int(c.type));
        game::BattlefieldTally::Reset();
        auto* tank = MakeTank(1, {0, 0}, MakeTankData(100, 20));
        Step();
        // Leaves 40 of 100 health, so a refill shows as 100 while double damage must leave the 40
        // alone.
        tank->ReduceHP(60, 0);
        std::vector<std::pair<PowerType, float>> picked;
        // The listener writes to a local of this loop round, so the tank is destroyed, with a step
        // after it, before the round ends.
        tank->OnPowerPickedUp.AddListener([&](PowerType t, float d) { picked.push_back({t, d}); });

        // A Ref turns false once its object is destroyed, which a plain pointer could not show.
        engine::Ref<GameObject> power(MakePowerUp(c.type, {0, 0})->gameObject());
        Step();
        EXPECT_EQ(game::AbstractGameMode::SpawnedPowerUps, 0) << "counted while it lay, uncounted when taken";
        Step();
        EXPECT_FALSE(power) << "taken, it is gone";
        ASSERT_EQ(picked.size(), 1u);
        EXPECT_EQ(picked[0].first, c.type);
        EXPECT_EQ(picked[0].second, c.duration);
        EXPECT_EQ(game::BattlefieldTally::PowerUpsTaken, 1);
        if (c.type == PowerType::FullHP) {
            EXPECT_EQ(tank->TankData->HP.Value, 100.0f);
        } else {
            EXPECT_EQ(tank->TankData->HP.Value, 40.0f);
            EXPECT_EQ(tank->shootModule->damage, 40.0f);
            // Stops about 0.2 s short of the 15 s, and the next call goes about 0.2 s past it. The
            // margins also cover a step lost when int() cuts the fraction off.
            Step(int(14.8f / engine::Time::fixedDeltaTime));
            EXPECT_EQ(tank->shootModule->damage, 40.0f);
            Step(int(0.4f / engine::Time::fixedDeltaTime));
            EXPECT_EQ(tank->shootModule->damage, 20.0f) << "the double damage runs out after 15 s";
        }
        // A tank left standing at the origin could take the next round's power-up in place of the
        // new one.
        world.Destroy(tank->gameObject());
        Step();
    }
}

TEST_F(PowerUpTest, ItLiesCountedUntilABodyTakesItAndABossLeavesIt) {
    GameObject* bossObject = world.CreateObject("Boss");
    // Without gravity the boss stays on the origin, where the power-up is laid.
    bossObject->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
    bossObject->AddComponent<engine::CircleCollider2D>()->SetRadius(1.0f);
    auto* boss = bossObject->AddComponent<game::TankBossBody>();
    boss->HP = 500.0f;
    Step();
    // Takes the boss from 500 to 400, so a refill taken by mistake would show in its health.
    boss->ReduceHP(100.0f, 1);

    engine::Ref<GameObject> power(MakePowerUp(PowerType::FullHP, {0, 0})->gameObject());
    Step(50);
    ASSERT_TRUE(power) << "a boss refuses it, and it stays";
    EXPECT_EQ(game::AbstractGameMode::SpawnedPowerUps, 1);
    EXPECT_EQ(boss->HP, 400.0f);
    EXPECT_EQ(game::BattlefieldTally::PowerUpsTaken, 0);

    // Two tanks reaching it in the same step: one of them has it.
    int effects = 0;
    for (float x : {-0.3f, 0.3f}) {
        // The tanks stand at x 4.7 and 5.3, both 0.3 from the place the power-up is moved to and
        // so inside its 0.5 trigger radius.
        auto* tank = MakeTank(1, {x + 5.0f, 3.0f});
        tank->OnPowerPickedUp.AddListener([&](PowerType, float) { ++effects; });
    }
    // The power-up the boss refused is moved about 5.8 units away from it, so this also shows that
    // a refusal does not use it up.
    power->transform.SetPosition({5.0f, 3.0f});
    Step(2);
    EXPECT_FALSE(power);
    EXPECT_EQ(effects, 1);
    EXPECT_EQ(game::AbstractGameMode::SpawnedPowerUps, 0);
}

TEST_F(PowerUpTest, ACarrierDropsAtOnceWhenItsDropPlaceIsCloseAhead) {
    // The size of a dropped power-up depends on the current game, so this must come before the
    // drop; the 0.5 scale below belongs to this one.
    game::GameInfo::SetCurrentGame(game::AbstractMinigame::GetGameByType(game::GameType::Soldiers));
    auto* carrier = MakeCarrier({2, 3}, {2, 3.3f});  // 0.3 ahead: 0.09 < 0.1
    Step();
    EXPECT_TRUE(carrier->destroyStarted);
    auto dropped = Dropped();
    ASSERT_EQ(dropped.size(), 1u);
    GameObject* power = dropped[0]->gameObject();
    // 3.1 is the start at 3 plus one step of flight: 5 units a second for 0.02 s is 0.1.
    EXPECT_NEAR(power->transform.GetPosition().y, 3.1f, 0.01f) << "where the carrier was after its move";
    EXPECT_EQ(power->transform.localScale.x, 0.5f) << "the soldiers' power-up scale";
    float turn = power->transform.GetRotation();
    // Rounding leaves a whole number as it is, so this accepts whole degrees without fixing which
    // turn was chosen.
    EXPECT_EQ(turn, std::round(turn));
    auto* sprite = power->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(sprite->sprite.IsEmpty()) << "the dropped power-up's picture";
}

TEST_F(PowerUpTest, ACarrierFliesInFromTheEdgeDropsAndFliesStraightOnForTwentySeconds) {
    // Held by a Ref because the carrier destroys itself during this test, and its absence is the
    // last thing checked.
    engine::Ref<GameObject> carrierObject(MakeCarrier({-15, -7}, {12, -13})->gameObject());
    auto* carrier = carrierObject->GetComponent<game::PowerUpDropper>();
    // The straight way is about 27.7 units, or 5.5 s at 5 units a second. The 8 s limit below
    // leaves room for a path that is not quite straight.
    float flight = StepUntil([&] { return carrier->destroyStarted; }, 15.0f);
    ASSERT_GT(flight, 0.0f) << "it reaches its drop place";
    EXPECT_LT(flight, 8.0f);
    auto dropped = Dropped();
    ASSERT_EQ(dropped.size(), 1u);
    // The drop starts when the squared distance falls under 0.1, that is within about 0.316 units;
    // 0.33 is just above that.
    EXPECT_LT(engine::Vector2::Distance(dropped[0]->transform().GetPosition(), {12, -13}), 0.33f);

    float heading = carrierObject->transform.GetRotation();
    Vector2 at = carrierObject->transform.GetPosition();
    Step(int(19.9f / engine::Time::fixedDeltaTime));
    ASSERT_TRUE(carrierObject) << "still flying 19.9 s after the drop";
    EXPECT_NEAR(carrierObject->transform.GetRotation(), heading, 1e-3f) << "straight on";
    // 5 units a second for 19.9 s is 99.5 units, and the 0.2 of slack equals two steps of flight.
    EXPECT_NEAR(engine::Vector2::Distance(carrierObject->transform.GetPosition(), at), 5.0f * 19.9f, 0.2f);
    EXPECT_EQ(Dropped().size(), 1u) << "one drop only";
    Step(10);
    EXPECT_FALSE(carrierObject) << "gone 20 s after the drop";
}

TEST_F(PowerUpTest, CarriersDropBothKindsAtRandom) {
    int kinds[2] = {0, 0};
    for (int i = 0; i < 24; ++i) {
        // The place is 0.2 ahead, 0.04 when squared, so a single step is enough for the drop.
        auto* carrier = MakeCarrier({0, 0}, {0, 0.2f});
        Step();
        for (game::PowerUp* p : Dropped()) {
            // The type's number is the index here: 0 for full health, 1 for double damage. A third
            // type would need a longer array.
            kinds[int(p->GetPowerType())] += 1;
            world.Destroy(p->gameObject());
        }
        // Carrier and power-ups are cleared in every round, so the next round finds just its own
        // drop.
        world.Destroy(carrier->gameObject());
        Step();
    }
    EXPECT_EQ(kinds[0] + kinds[1], 24);
    // The bounds are loose because the choice is random: with even odds, one kind comes up three
    // times or fewer in 24 drops about once in 3,600 runs.
    EXPECT_GT(kinds[0], 3);
    EXPECT_GT(kinds[1], 3);
}

TEST_F(PowerUpTest, TheModeSendsACarrierToADropPointWhileAtMostOneLies) {
    manager->powerSpawnPoints = {{4, 5}, {-6, 2}};
    auto mode = game::AbstractGameMode::GetModeByType(game::GameMode::Battle);
    // The count is set by hand with nothing really lying there, which shows that the mode goes by
    // this number and not by a search of the world.
    game::AbstractGameMode::SpawnedPowerUps = 2;
    mode->SpawnPowerUps();
    EXPECT_TRUE(world.FindObjectsOfType<game::PowerUpDropper>().empty()) << "two on the field: no carrier";

    game::AbstractGameMode::SpawnedPowerUps = 1;
    // No step runs between the calls, so nothing is dropped and the count stays at one; carriers
    // still in the air do not hold back the next.
    for (int i = 0; i < 8; ++i) mode->SpawnPowerUps();
    auto carriers = world.FindObjectsOfType<game::PowerUpDropper>();
    ASSERT_EQ(carriers.size(), 8u);
    for (game::PowerUpDropper* c : carriers) {
        Vector2 p = c->transform().GetPosition();
        EXPECT_EQ(p.x, -15.0f);
        EXPECT_TRUE(p.y <= -5.0f && p.y >= -9.0f && p.y == std::round(p.y)) << p.y;
        EXPECT_TRUE(c->dropPlace == Vector2(4, 5) || c->dropPlace == Vector2(-6, 2));
    }
}

/// Notes where an object stood when its own Update ran, to tell which of two updated first.
struct PositionProbe : engine::Component {
    engine::Ref<GameObject> watched;
    Vector2 seen;
    void Update() override {
        if (watched) seen = watched->transform.GetPosition();
    }
    const char* TypeName() const override { return "PositionProbe"; }
};

TEST_F(PowerUpTest, ACarrierThatLeftFliesAgainAsANewOne) {
    auto templ = engine::Template::Parse(
        R"({"$type": "Template", "name": "Carrier", "rotation": 30,
            "components": [{"type": "PowerUpDropper", "speed": 5, "lifetime": 1}]})",
        "Test/Carrier");
    ASSERT_TRUE(templ);
    // One carrier is built ahead and waits; taking it brings the waiting count to 0, and its
    // leaving brings it back to 1.
    game::PowerUpDropper::Prepare(templ, 1);
    ASSERT_EQ(game::PowerUpDropper::WaitingCount(), 1u) << "made ahead, waiting";
    GameObject* first = game::PowerUpDropper::Take(templ);
    ASSERT_TRUE(first);
    EXPECT_EQ(game::PowerUpDropper::WaitingCount(), 0u);
    first->transform.SetPosition({0, 0});
    // The squared distance is 0.01 + 0.04 = 0.05, under the limit of 0.1, so the drop comes almost
    // at once.
    first->GetComponent<game::PowerUpDropper>()->SetDropPlace({-0.1f, 0.2f});
    ASSERT_GT(StepUntil([&] { return first->GetComponent<game::PowerUpDropper>()->destroyStarted; }, 2.0f),
              -1.0f);
    ASSERT_EQ(Dropped().size(), 1u);
    // Runs past the template's one-second lifetime. The plain pointer stays usable afterwards
    // because the carrier is switched off and kept, not destroyed.
    Step(int(1.2f / engine::Time::fixedDeltaTime));
    ASSERT_EQ(game::PowerUpDropper::WaitingCount(), 1u) << "it left to wait, not for good";
    EXPECT_FALSE(first->IsActiveSelf());

    // Something made while it waited updates before a new carrier would, and before it now.
    auto* probe = world.CreateObject("Probe")->AddComponent<PositionProbe>();
    GameObject* again = game::PowerUpDropper::Take(templ);
    ASSERT_EQ(again, first) << "the one that left";
    auto* dropper = again->GetComponent<game::PowerUpDropper>();
    EXPECT_TRUE(again->IsActiveSelf());
    // From here on, what the first flight left behind must be gone: an old drop flag, distance,
    // target or heading would spoil the second flight.
    EXPECT_FALSE(dropper->destroyStarted);
    EXPECT_EQ(dropper->dist, 0.0f);
    EXPECT_EQ(dropper->dropPlace, Vector2());
    EXPECT_NEAR(again->transform.GetRotation(), 30.0f, 1e-4f) << "turned as made";
    EXPECT_EQ(again->transform.GetPosition(), Vector2());
    probe->watched = engine::Ref<GameObject>(again);
    again->transform.SetPosition({3, 0});
    // Far enough away that the coming step cannot drop. Forty units at speed 5 take about 8 s,
    // within the 12 s allowed below.
    dropper->SetDropPlace({3, 40});
    Step();
    // Had the carrier kept its old place in the update order, it would have moved first and the
    // probe would have seen a y above 0.
    EXPECT_EQ(probe->seen, Vector2(3, 0)) << "the probe looked before the carrier moved";
    EXPECT_GT(again->transform.GetPosition().y, 0.0f);
    // It flies its whole way again: a new drop at its new place, then it leaves once more.
    ASSERT_GT(StepUntil([&] { return dropper->destroyStarted; }, 12.0f), -1.0f);
    // Nobody took the first drop, so it is counted along with the second.
    EXPECT_EQ(Dropped().size(), 2u);
    Step(int(1.2f / engine::Time::fixedDeltaTime));
    EXPECT_EQ(game::PowerUpDropper::WaitingCount(), 1u);
}

/// A bar with its two icons, each a dimmed picture over a fader that fills.
struct PowerUpBarTest : CombatFixture {
    // These plain pointers lead into the bar's objects, which the world owns once the bar is
    // adopted. Both arrays are indexed by the power type's number.
    game::PowerUpUIHolder* holder = nullptr;
    engine::Image* faders[2] = {nullptr, nullptr};
    GameObject* icons[2] = {nullptr, nullptr};

    void SetUp() override {
        CombatFixture::SetUp();
        auto bar = GameObject::Create("PowersBar");
        holder = bar->AddComponent<game::PowerUpUIHolder>();
        for (PowerType t : {PowerType::FullHP, PowerType::DoubleDamage}) {
            auto icon = GameObject::Create(t == PowerType::FullHP ? "FullHP" : "DoubleDamage");
            auto fader = GameObject::Create("Fader");
            // The image pointer is taken now because the local fader is empty once it has been
            // moved into its icon.
            faders[int(t)] = fader->AddComponent<engine::Image>();
            auto* item = icon->AddComponent<game::PowerUpUIItem>();
            item->type = t;
            item->fader = faders[int(t)];
            icon->AddChild(std::move(fader));
            icons[int(t)] = bar->AddChild(std::move(icon));
        }
        // The bar joins the world with both icons already in it, so the holder finds them when it
        // starts.
        world.Adopt(std::move(bar));
        Step();
    }
    // Rounds to the nearest step instead of cutting down, so float error cannot make a wait one
    // step short.
    void Seconds(float s) { Step(int(std::lround(s / engine::Time::fixedDeltaTime))); }
};

TEST_F(PowerUpBarTest, AnIconFillsOverItsDurationAndARepeatedPickUpRestartsIt) {
    EXPECT_FALSE(icons[0]->IsActiveSelf() || icons[1]->IsActiveSelf()) << "hidden until a pick-up";
    EXPECT_EQ(holder->allPowers.size(), 2u);

    holder->Add(PowerType::DoubleDamage, 15.0f);
    EXPECT_TRUE(icons[1]->IsActiveSelf());
    EXPECT_FALSE(icons[0]->IsActiveSelf());
    EXPECT_EQ(faders[1]->fillAmount, 0.0f);
    Seconds(5.0f);
    // 5 s of 15 is a third.
    EXPECT_NEAR(faders[1]->fillAmount, 1.0f / 3.0f, 0.01f);
    holder->Add(PowerType::DoubleDamage, 15.0f);
    EXPECT_EQ(faders[1]->fillAmount, 0.0f) << "a new pick-up restarts the fill";
    Seconds(14.8f);
    EXPECT_TRUE(icons[1]->IsActiveSelf()) << "19.8 s after the first, 14.8 after the second";
    Seconds(0.4f);
    EXPECT_FALSE(icons[1]->IsActiveSelf()) << "hidden 15 s after the second pick-up";
    EXPECT_TRUE(holder->activePowers.empty());

    holder->Add(PowerType::FullHP, 1.0f);
    EXPECT_TRUE(icons[0]->IsActiveSelf());
    Seconds(1.1f);
    EXPECT_FALSE(icons[0]->IsActiveSelf()) << "the full-health icon flashes through one second";
}

TEST(PowerUpViews, EveryShippedViewShowsAPickUpOnItsBar) {
    std::string oldRoot = engine::Resources::Root();
    // The root is global state, so the old one is kept above and set again at the end. The inner
    // block ends the world before the root changes back.
    engine::Resources::SetRoot(engine::Resources::DefaultRoot());
    {
        engine::Engine world;
        for (const char* name : {"PlayerViewSingle", "PlayerViewLeft", "PlayerViewRight"}) {
            SCOPED_TRACE(name);
            auto templ = engine::Resources::Load<engine::Template>(
                std::string("UI Source/Views/Universal Views/") + name);
            ASSERT_NE(templ, nullptr);
            GameObject* view = world.Adopt(templ->Build());
            ASSERT_NE(view, nullptr);
            // The view gets one frame to start up before the pick-up is sent to it.
            world.RunFrames(1);
            auto* player = view->GetComponent<game::PlayerView>();
            ASSERT_NE(player, nullptr);
            player->UsePowerUp(PowerType::DoubleDamage, 15.0f);
            GameObject* icon = view->Find("Canvas/PowersBar/DoubleDamage");
            ASSERT_NE(icon, nullptr);
            EXPECT_TRUE(icon->IsActiveSelf());
            EXPECT_FALSE(view->Find("Canvas/PowersBar/FullHP")->IsActiveSelf());
            auto* fader = view->Find("Canvas/PowersBar/DoubleDamage/Fader")->GetComponent<engine::Image>();
            world.RunFrames(50);
            // Fifty frames of 0.02 s make one second out of the fifteen.
            EXPECT_NEAR(fader->fillAmount, 1.0f / 15.0f, 0.01f);
        }
    }
    engine::Resources::SetRoot(oldRoot);
}

}  // namespace
