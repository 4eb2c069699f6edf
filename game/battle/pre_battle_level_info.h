#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "game/battle/global_selection_data_loader.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class StageGroup;

/// The campaign's pre-battle panel: the saved level, whether it is a boss level, and an estimate
/// of the coins and gems it pays. Renders when the selection screen has gathered its lists.
class PreBattleLevelInfo : public engine::Component {
public:
    engine::Ref<engine::Text> labelLevelType;
    engine::Ref<engine::Text> labelLevelNumber;
    engine::Color colorLevelDefault{0.85f, 0.9f, 1.0f, 1.0f};
    engine::Color colorLevelBoss{1.0f, 0.45f, 0.35f, 1.0f};
    engine::Ref<engine::Image> ribbon;
    engine::Ref<engine::Text> coins;
    engine::Ref<engine::Text> gems;
    /// The strip towards the next boss level (ours: set with the level shown).
    engine::Ref<StageGroup> stages;

    void Render();
    /// The expected coins of a one-player victory of the selected level, in the result screen's
    /// terms: every red unit destroyed (shared with the blue allies) over a typical battle length.
    /// The same on every visit.
    int CountCoins() const;
    /// The expected gems: 2 (of 1 to 3) on a boss level, otherwise 0.
    int CountGems() const;
    bool isBossLevel() const;

    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "PreBattleLevelInfo"; }
    static void Describe(engine::TypeDescriptor<PreBattleLevelInfo>& d);

private:
    SelectionSubscription subscription;
};

/// The survival screen's listener: reads the selected level and shows nothing.
class PreSurvivalInfo : public engine::Component {
public:
    int level = 1;

    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "PreSurvivalInfo"; }
    static void Describe(engine::TypeDescriptor<PreSurvivalInfo>& d);

private:
    SelectionSubscription subscription;
};

}  // namespace game
