// The lifetime statistics panel opened from the shipped main menu.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/persistence/achievement_synchronizer.h"
#include "game/persistence/statistics_synchronizer.h"
#include "game/persistence/synchronizers_base.h"
#include "menu_fixture.h"

namespace game {
namespace {

// Opens the statistics panel twice, on an emptied record and then on a filled one, and compares
// its rows with the figures. The record is written before each visit, so the panel opens with them
// in place. Value reads the scene that is open, so it is called only after the panel's button was
// pressed.
class MissionStats : public menu_test::MenuFixture {
protected:
    std::string Value(const std::string& row) {
        engine::GameObject* o = At("Canvas/Panel/" + row + "/Value");
        return o ? o->GetComponent<engine::Text>()->text : "<no " + row + ">";
    }
};

TEST_F(MissionStats, ShowsTheRecordsTotalsKillsPerDeathAndTheAchievementsDone) {
    Boot();
    StatisticsData& d = SynchronizersBase::Instance->statisticsSynchronizer->data;
    d = StatisticsData{};
    Press("Canvas/Main/Statistics");
    ASSERT_EQ(world->ActiveSceneName(), "Statistics");
    EXPECT_EQ(Value("KillsDeaths"), "0.0%") << "no deaths yet";
    EXPECT_EQ(Value("Achievements"), "0%");
    Press("Canvas/Back");
    ASSERT_EQ(world->ActiveSceneName(), "MainMenu");

    // The first two figures are kills and deaths: 7 / 2 = 3.5, shown as "350.0%".
    d = {7, 2, 3, 1, 1, 420, 950, 6};
    AchievementSynchronizer& a = *SynchronizersBase::Instance->achievementSynchronizer;
    // Index 2 is written below, so fewer than three achievements must stop the test.
    ASSERT_GE(a.achievementContainer.data.size(), 3u);
    a.achievementContainer.data[0].IsCompleted = true;
    a.achievementContainer.data[2].IsCompleted = true;
    Press("Canvas/Main/Statistics");
    const std::pair<const char*, const char*> rows[] = {
        {"UnitsKilled", "7"}, {"TimesDead", "2"},     {"KillsDeaths", "350.0%"},
        {"Victories", "3"},   {"Defeats", "1"},       {"BossesKilled", "1"},
        {"ExpEarned", "420"}, {"CoinsEarned", "950"}, {"GemsEarned", "6"},
    };
    for (const auto& [row, shown] : rows) EXPECT_EQ(Value(row), shown) << row;
    // Two done, as a percentage of all: with 20 achievements it would be 10. The bar holds this
    // same figure, not a fraction.
    const float done = 200.0f / float(a.GetAchievementsCount());
    auto* bar = At("Canvas/Panel/Achievements/Bar")->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(bar->value(), done);
    char expected[16];
    std::snprintf(expected, sizeof expected, "%.0f%%", done);
    EXPECT_EQ(Value("Achievements"), expected);
}

}  // namespace
}  // namespace game
