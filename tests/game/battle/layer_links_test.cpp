// The lower layers reach the battle only through slots; a slot the battle forgets to fill would
// silently switch a rule off (no team lists, no kill credit, no hits), so every one is checked.

#include <gtest/gtest.h>

#include "game/runtime/go_to_level_up_listener.h"
#include "game/units/unit_hooks.h"

namespace game {
namespace {

TEST(LayerLinks, TheBattleFillsEverySlotOfTheLowerLayersAtStart) {
    struct Slot {
        const char* name;
        bool filled;
    } slots[] = {
        {"UnitHooks::JoinTeam", UnitHooks::JoinTeam != nullptr},
        {"UnitHooks::LeaveTeam", UnitHooks::LeaveTeam != nullptr},
        {"UnitHooks::CreditKill", UnitHooks::CreditKill != nullptr},
        {"UnitHooks::IsEnemy", UnitHooks::IsEnemy != nullptr},
        {"UnitHooks::AddCorpse", UnitHooks::AddCorpse != nullptr},
        {"UnitHooks::TeamMembers", UnitHooks::TeamMembers != nullptr},
        {"UnitHooks::CountPowerUp", UnitHooks::CountPowerUp != nullptr},
        {"UnitHooks::PowerUpScale", UnitHooks::PowerUpScale != nullptr},
        {"GoToLevelUpListener::ReadPlayerLevel", GoToLevelUpListener::ReadPlayerLevel != nullptr},
        {"GoToLevelUpListener::RunGameTime", GoToLevelUpListener::RunGameTime != nullptr},
    };
    for (const Slot& slot : slots) EXPECT_TRUE(slot.filled) << slot.name;
}

TEST(LayerLinks, TeamListsAnswerNoneOutsideTheTeamRegistry) {
    ASSERT_NE(UnitHooks::TeamMembers, nullptr);
    EXPECT_EQ(UnitHooks::TeamMembers(-1), nullptr);
    EXPECT_EQ(UnitHooks::TeamMembers(1000), nullptr);
}

}  // namespace
}  // namespace game
