/*
 * Copies the saved totals and the achievement progress into the panel's labels and slider. Start
 * calls Render once and nothing here listens for later changes, so fresh figures need another call
 * to Render. Statistics and achievements come from separate synchronizers and are drawn
 * independently, so the lack of one does not stop the other.
 */
#include "game/menus/mission_stats_panel.h"

#include <cstdio>
#include <string>

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/persistence/achievement_synchronizer.h"
#include "game/persistence/statistics_synchronizer.h"
#include "game/persistence/synchronizers_base.h"

namespace game {

void MissionStatsPanel::Describe(engine::TypeDescriptor<MissionStatsPanel>& d) {
    d.Field("labelUnitsKilled", &MissionStatsPanel::labelUnitsKilled);
    d.Field("labelTimesDead", &MissionStatsPanel::labelTimesDead);
    d.Field("labelKillsToDeaths", &MissionStatsPanel::labelKillsToDeaths);
    d.Field("labelVictories", &MissionStatsPanel::labelVictories);
    d.Field("labelDefeats", &MissionStatsPanel::labelDefeats);
    d.Field("labelBossesKilled", &MissionStatsPanel::labelBossesKilled);
    d.Field("labelExpEarned", &MissionStatsPanel::labelExpEarned);
    d.Field("labelCoinsEarned", &MissionStatsPanel::labelCoinsEarned);
    d.Field("labelGemsEarned", &MissionStatsPanel::labelGemsEarned);
    d.Field("percentage", &MissionStatsPanel::percentage);
    d.Field("labelPercentage", &MissionStatsPanel::labelPercentage);
}
REGISTER_COMPONENT(MissionStatsPanel);

namespace {
// A label that is not assigned is passed over, so a scene may leave out any of them.
void Say(engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) t->text = text;
}

// The closing %% in the format prints the percent sign: Fixed(12.345, 1) gives "12.3%". snprintf
// cuts the text at the buffer's size instead of writing past it.
std::string Fixed(double value, int decimals) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*f%%", decimals, value);
    return buffer;
}
}  // namespace

void MissionStatsPanel::Start() { Render(); }

void MissionStatsPanel::Render() {
    SynchronizersBase* holder = SynchronizersBase::Instance;
    // Without the holder the labels keep whatever text they had.
    if (!holder) return;
    if (StatisticsSynchronizer* stats = holder->statisticsSynchronizer) {
        const StatisticsData& d = stats->data;
        Say(labelUnitsKilled, std::to_string(d.UnitsKilled));
        Say(labelTimesDead, std::to_string(d.TimesDead));
        Say(labelVictories, std::to_string(d.Victories));
        Say(labelDefeats, std::to_string(d.Defeats));
        Say(labelBossesKilled, std::to_string(d.BossesKilled));
        Say(labelExpEarned, std::to_string(d.ExpEarned));
        Say(labelCoinsEarned, std::to_string(d.CoinsEarned));
        Say(labelGemsEarned, std::to_string(d.GemsEarned));
        // Kills per death as a percentage; no deaths yet counts as zero rather than a division by it.
        const double ratio = d.TimesDead > 0 ? double(d.UnitsKilled) * 100.0 / double(d.TimesDead) : 0.0;
        // For example, 30 kills and 8 deaths give 30 * 100 / 8 = 375, shown as "375.0%".
        Say(labelKillsToDeaths, Fixed(ratio, 1));
    }
    if (AchievementSynchronizer* a = holder->achievementSynchronizer) {
        const int all = a->GetAchievementsCount();
        // 7 of 20 achievements give 35; an empty achievement list gives 0 instead of a division by
        // zero.
        const float done = all > 0 ? float(a->GetAchievementsCompletedCount()) * 100.0f / float(all) : 0.0f;
        if (engine::Slider* s = percentage.Get()) {
            // The maximum is set before the value, so that the percentage is read against a scale
            // of 100.
            s->maxValue = 100.0f;
            s->SetValueWithoutNotify(done);
        }
        // Rounded to a whole number, so 299 of 300 already reads "100%" while the slider gets
        // about 99.67.
        Say(labelPercentage, Fixed(done, 0));
    }
}

}  // namespace game
