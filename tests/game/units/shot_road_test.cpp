#include <gtest/gtest.h>

#include "combat_fixture.h"

using namespace combat_test;

// The road of one shot, end to end in a headless world: fire when reloaded, a projectile from the
// pool by name, the hit on an enemy's collider, damage with the shooter's id, death, leaving the
// team, the kill credit and the killer's event.
TEST_F(CombatFixture, OneShotFromTriggerToKillCredit) {
    game::TankBody* killer = MakeTank(1, {0, 0}, MakeTankData(100, 20));
    game::TankBody* victim = MakeTank(2, {0, 5}, MakeTankData(15));
    Step();
    ASSERT_EQ(teams[2].TeamList.size(), 1u);

    int credited = 0;
    killer->OnKillCredited.AddListener([&] { ++credited; });
    std::vector<float> taken;
    victim->OnDamageReceived.AddListener([&](float d) { taken.push_back(d); });
    engine::Ref<engine::GameObject> victimObject(victim->gameObject());
    size_t made = pool->CreatedCount();
    size_t bullets = Queued("Bullet");

    killer->Shoot();
    EXPECT_FALSE(killer->Reloaded);
    EXPECT_EQ(Queued("Bullet"), bullets - 1) << "the shell came out of the pool by its name";

    for (int i = 0; i < 40 && victimObject; ++i) Step();
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_GE(taken[0], 18.0f - 1e-3f);
    EXPECT_FALSE(victimObject) << "destroyed";
    EXPECT_TRUE(teams[2].TeamList.empty()) << "left its team";
    EXPECT_EQ(credited, 1);
    EXPECT_EQ(killer->Kills, 1);
    EXPECT_EQ(Queued("Bullet"), bullets) << "the shell went back";
    EXPECT_EQ(pool->CreatedCount(), made) << "nothing was created for the shot";
}
