#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class ButtonGotoScene;
class ButtonOnePlay;
class Chest;

/// One chest slot tile of the main menu: empty, a waiting chest (its full time), the first chest
/// counting down (with the advertisement that makes it ready), or ready (the open button).
class SlotItem : public engine::Component {
public:
    /// The tile's place in the queue, 0 for the first.
    int ID = 0;
    std::shared_ptr<Chest> chest;
    bool isInProgress = false;
    /// Seconds shown.
    int timeLeft = 0;
    engine::Ref<engine::GameObject> EmptyTop, EmptyBottom, FilledTop, FilledBottom, ReadyBottom, ButtonAds;
    engine::Ref<engine::Text> ChestName;
    engine::Ref<engine::Text> TimerDial;
    engine::Ref<engine::Image> ChestSpritePlace;
    engine::Ref<engine::Slider> TimerSlider;
    /// The open button's room choice and scene button.
    engine::Ref<ButtonOnePlay> onePlay;
    engine::Ref<ButtonGotoScene> gotoScene;

    bool IsEmpty() const { return !chest; }
    void SetChest(std::shared_ptr<Chest> c) { chest = std::move(c); }
    std::shared_ptr<Chest> GetChest() const { return chest; }
    void SetID(int id) { ID = id; }
    bool isFirst() const { return ID == 0; }
    void SetAsChestInProgress(bool inProgress) { isInProgress = inProgress; }
    void SetEmpty(bool empty);
    void Render();
    /// The slider and the dial from timeLeft.
    void TimerUpdate();
    void SetReady();
    /// The saved timer was read again (the game came back into focus): show it.
    void OnSyncronizerReloaded();
    /// The tile's advertisement paid out: the chest is ready now.
    void OnAdsWatched();
    void OnChestOpenButtonClick();

    /// "01:02:05" for 3725 seconds; hours wrap at a day, as the dial has two places.
    static std::string Dial(int seconds);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "SlotItem"; }
    static void Describe(engine::TypeDescriptor<SlotItem>& d);

private:
    engine::Routine Countdown();
    uint64_t countdown = 0;
    int reloadToken = 0;
};

}  // namespace game
