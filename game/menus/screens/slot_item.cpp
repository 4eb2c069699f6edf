/*
 * Shows one chest slot as empty, filled with a timer, or ready to open. Render picks the state
 * from chest and isInProgress; for a chest in progress it reads the time left from the chests
 * record and starts Countdown, which lowers a local timeLeft each second until SetReady. A reload
 * of the record corrects timeLeft, and a watched ad drops it to zero. Listeners are attached in
 * Awake and Start, and OnDestroy removes the reload listener.
 */
#include "game/menus/screens/slot_item.h"

#include <cstdio>

#include "engine/core/log.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/render/sprite_handle.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/ads/watch_chest_ads.h"
#include "game/battle/button_goto_scene.h"
#include "game/menus/menu_texts.h"
#include "game/menus/screens/one_play_scene_switch.h"
#include "game/persistence/chest.h"
#include "game/persistence/chests_synchronizer.h"
#include "game/persistence/synchronizers_base.h"

namespace game {

void SlotItem::Describe(engine::TypeDescriptor<SlotItem>& d) {
    d.Field("EmptyTop", &SlotItem::EmptyTop);
    d.Field("EmptyBottom", &SlotItem::EmptyBottom);
    d.Field("FilledTop", &SlotItem::FilledTop);
    d.Field("FilledBottom", &SlotItem::FilledBottom);
    d.Field("ReadyBottom", &SlotItem::ReadyBottom);
    d.Field("ButtonAds", &SlotItem::ButtonAds);
    d.Field("ChestName", &SlotItem::ChestName);
    d.Field("TimerDial", &SlotItem::TimerDial);
    d.Field("ChestSpritePlace", &SlotItem::ChestSpritePlace);
    d.Field("TimerSlider", &SlotItem::TimerSlider);
    d.Field("onePlay", &SlotItem::onePlay);
    d.Field("gotoScene", &SlotItem::gotoScene);
}
REGISTER_COMPONENT(SlotItem);

namespace {
ChestsSynchronizer* SlotChests() {
    SynchronizersBase* holder = SynchronizersBase::Instance;
    return holder ? holder->chestsSynchronizer : nullptr;
}

void ShowPart(engine::Ref<engine::GameObject>& o, bool shown) {
    if (engine::GameObject* g = o.Get()) g->SetActive(shown);
}
}  // namespace

// Splits seconds into two-digit hours, minutes and seconds: 3725 gives 1, 2 and 5, shown as
// 01:02:05. Negative input counts as zero.
std::string SlotItem::Dial(int seconds) {
    if (seconds < 0) seconds = 0;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", (seconds / 3600) % 24, (seconds / 60) % 60,
                  seconds % 60);
    return text;
}

void SlotItem::Awake() {
    engine::Ref<SlotItem> self(this);
    if (engine::GameObject* ads = ButtonAds.Get())
        if (auto* watch = ads->GetComponent<WatchChestAds>())
            watch->OnVideoWatched.AddListener([self] {
                if (SlotItem* s = self.Get()) s->OnAdsWatched();
            });
    if (engine::GameObject* ready = ReadyBottom.Get())
        if (auto* button = ready->GetComponentInChildren<engine::Button>(true))
            button->onClick.AddListener([self] {
                if (SlotItem* s = self.Get()) s->OnChestOpenButtonClick();
            });
}

void SlotItem::Start() {
    // Only the first slot listens for reloads; the token is kept so that OnDestroy can remove this
    // very listener.
    if (isFirst())
        if (ChestsSynchronizer* c = SlotChests()) {
            engine::Ref<SlotItem> self(this);
            reloadToken = c->OnDataReloaded.AddListener([self] {
                if (SlotItem* s = self.Get()) s->OnSyncronizerReloaded();
            });
        }
    Render();
}

void SlotItem::OnDestroy() {
    if (reloadToken)
        if (ChestsSynchronizer* c = SlotChests()) c->OnDataReloaded.RemoveListener(reloadToken);
    reloadToken = 0;
}

void SlotItem::SetEmpty(bool empty) {
    ShowPart(EmptyTop, empty);
    ShowPart(EmptyBottom, empty);
    ShowPart(FilledTop, !empty);
    ShowPart(FilledBottom, !empty);
    // Off in both cases: a filled slot becomes ready only through SetReady, which Render calls
    // after this.
    ShowPart(ReadyBottom, false);
}

void SlotItem::Render() {
    if (!chest) {
        SetEmpty(true);
        return;
    }
    if (!isFirst()) ShowPart(ButtonAds, false);
    SetEmpty(false);
    if (engine::Image* i = ChestSpritePlace.Get())
        i->sprite = chest->icon ? engine::SpriteHandle::From(*chest->icon) : engine::SpriteHandle{};
    if (engine::Text* t = ChestName.Get()) t->text = MenuTexts::Translate("Chests", chest->Name);
    engine::Debug::Log("SlotItem: " + chest->GetPath());
    if (isInProgress) {
        ChestsSynchronizer* c = SlotChests();
        timeLeft = c ? c->GetTimeLeft() : 0;
        // An earlier Render may have started the countdown already; a second coroutine would take
        // two seconds off timeLeft for each one that passes.
        if (timeLeft <= 0)
            SetReady();
        else if (!countdown)
            countdown = StartCoroutine(Countdown());
    } else {
        timeLeft = chest->timeToOpen;
    }
    TimerUpdate();
}

engine::Routine SlotItem::Countdown() {
    for (;;) {
        co_await engine::WaitForSeconds(1.0f);
        --timeLeft;
        TimerUpdate();
        if (timeLeft <= 0) {
            SetReady();
            co_return;
        }
    }
}

void SlotItem::TimerUpdate() {
    // At least 1, so the division below never divides by zero.
    const int full = chest && chest->timeToOpen > 0 ? chest->timeToOpen : 1;
    // The bar fills as time runs out: with maxValue 1, a full time of 3600 and 900 left, the value
    // is 1 - 0.25 = 0.75.
    if (engine::Slider* s = TimerSlider.Get())
        s->SetValueWithoutNotify(s->maxValue - float(timeLeft) / float(full));
    if (engine::Text* t = TimerDial.Get()) t->text = Dial(timeLeft);
}

void SlotItem::SetReady() {
    ShowPart(EmptyTop, false);
    ShowPart(EmptyBottom, false);
    ShowPart(FilledBottom, false);
    ShowPart(FilledTop, true);
    ShowPart(ReadyBottom, true);
    if (countdown) StopCoroutine(countdown);
    // Cleared so that a later Render can start a countdown again.
    countdown = 0;
}

// The local count can drift from the record, so timeLeft is taken from the record again. A running
// countdown goes on from the new value and needs no restart.
void SlotItem::OnSyncronizerReloaded() {
    ChestsSynchronizer* c = SlotChests();
    if (!c || !isInProgress) return;
    timeLeft = c->GetTimeLeft();
    TimerUpdate();
    if (timeLeft <= 0) SetReady();
}

void SlotItem::OnAdsWatched() {
    if (ChestsSynchronizer* c = SlotChests()) c->DropTimeLeft();
    // Set here as well as dropped in the record, so the slot turns ready at once without waiting
    // for a reload.
    timeLeft = 0;
    TimerUpdate();
    SetReady();
}

void SlotItem::OnChestOpenButtonClick() {
    // The room is chosen before the scene button acts, because the scene reads that choice when it
    // starts.
    if (ButtonOnePlay* b = onePlay.Get()) b->Click();
    if (ButtonGotoScene* g = gotoScene.Get()) g->Click();
}

}  // namespace game
