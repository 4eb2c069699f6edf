#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class Achievement;

/// One row of the achievements screen: icon, name, progress, reward, and the in-progress, claim
/// or claimed button.
class AchievementItem : public engine::Component {
public:
    std::shared_ptr<Achievement> data;
    engine::Ref<engine::Image> Icon, SliderFill, RewardIcon;
    engine::Ref<engine::Text> Name, ProgressCounter, RewardAmount;
    engine::Ref<engine::Slider> ProgressBar;
    engine::Ref<engine::GameObject> ButtonInProgress, ButtonClaim, ButtonClaimed;
    engine::Color ColTextCompleted{0.4f, 0.85f, 0.45f, 1.0f};
    engine::Color ColTextUncompleted{1, 1, 1, 1};
    std::shared_ptr<engine::AudioClip> successSound;

    std::shared_ptr<Achievement> GetData() const { return data; }
    void SetData(std::shared_ptr<Achievement> a);
    void Render();
    void SetButtonActive(engine::GameObject* button);
    /// Bound to the claim button: pays the reward once.
    void OnClaimReward();

    /// "3 / 10" with the slash and goal in #b3bedb: the progress to the nearest whole number, halves to even.
    static std::string Counter(float progress, float goal);

    void Awake() override;
    const char* TypeName() const override { return "AchievementItem"; }
    static void Describe(engine::TypeDescriptor<AchievementItem>& d);
};

}  // namespace game
