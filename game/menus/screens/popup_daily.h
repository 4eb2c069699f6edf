#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/routine.h"
#include "game/menus/abstract_popup.h"

namespace engine {
class AudioClip;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

/// One day of the prize cycle on the daily panel: its caption, background, prize and icon.
struct DayData {
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> bkg;
    engine::Ref<engine::Text> prize;
    engine::Ref<engine::Image> icon;
    static void Describe(engine::TypeDescriptor<DayData>& d);
};

/// The daily prize panel: the seven days of the cycle, the days of the current streak marked,
/// today's day highlighted, the collect button while a prize is due and the time to the next one.
/// Collecting pays the prize, plays its sound, and the panel glides up and goes.
class PopupDaily : public AbstractPopup {
public:
    std::vector<DayData> days;
    engine::Color currentDayColor{1.0f, 0.85f, 0.4f, 1.0f};
    engine::Color defaultDayTextColor{1, 1, 1, 1};
    engine::Color selectedDayTextColor{0.1f, 0.1f, 0.1f, 1.0f};
    /// The mark of a collected day (a template object inside the panel, hidden).
    engine::Ref<engine::GameObject> objCompleted;
    engine::Ref<engine::GameObject> buttonCollect;
    engine::Ref<engine::GameObject> buttonClose;
    /// "Next prize in 17:59:59" while nothing is due.
    engine::Ref<engine::Text> countdown;
    std::shared_ptr<engine::AudioClip> prizeSound;
    /// Seconds of game time from collecting to the panel's end.
    float closeAfter = 1.5f;
    /// Whether the collect button was pressed (the panel is on its way out).
    bool collected = false;

    void NameDays();
    int GetCurrentDayInt() const;
    DayData* GetCurrentDay();
    void OnButtonCLick();
    void PrizeAnim();

    void Awake() override;
    void Start() override;
    void Update() override;
    const char* TypeName() const override { return "PopupDaily"; }
    static void Describe(engine::TypeDescriptor<PopupDaily>& d);

private:
    engine::Routine GlideUp();
    engine::Routine CloseLater();
    void ShowCountdown();
    std::vector<engine::Ref<engine::GameObject>> marks;
};

}  // namespace game
