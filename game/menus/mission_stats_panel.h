#pragma once

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

/// The lifetime statistics of the menus: the statistics record's totals and how much of the
/// achievements is done, drawn once when the panel starts.
class MissionStatsPanel : public engine::Component {
public:
    engine::Ref<engine::Text> labelUnitsKilled;
    engine::Ref<engine::Text> labelTimesDead;
    engine::Ref<engine::Text> labelKillsToDeaths;
    engine::Ref<engine::Text> labelVictories;
    engine::Ref<engine::Text> labelDefeats;
    engine::Ref<engine::Text> labelBossesKilled;
    engine::Ref<engine::Text> labelExpEarned;
    engine::Ref<engine::Text> labelCoinsEarned;
    engine::Ref<engine::Text> labelGemsEarned;
    engine::Ref<engine::Slider> percentage;
    engine::Ref<engine::Text> labelPercentage;

    void Render();
    void Start() override;
    const char* TypeName() const override { return "MissionStatsPanel"; }
    static void Describe(engine::TypeDescriptor<MissionStatsPanel>& d);
};

}  // namespace game
