/*
 * Draws the prize cycle from the daily prize record and pays the due prize on a button press.
 * Start paints the days through NameDays, while Update runs ShowCountdown to switch between the
 * collect button and the time left. A press pays first, then repaints the days from the record and
 * starts two coroutines that move the panel and close it. The record is looked up afresh through
 * PanelDaily at each use; without it the first day counts as current and no prize is filled in.
 */
#include "game/menus/screens/popup_daily.h"

#include <string>

#include "engine/core/time.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/render/sprite_handle.h"
#include "engine/resources/audio_clip.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menus/menu_texts.h"
#include "game/menus/screens/reward_commit.h"
#include "game/menus/screens/slot_item.h"
#include "game/persistence/chest.h"
#include "game/persistence/daily_prize_synchronizer.h"
#include "game/persistence/prize_resource.h"
#include "game/persistence/synchronizers_base.h"
#include "game/ui_fx/ui_fx_manager.h"

namespace game {

void DayData::Describe(engine::TypeDescriptor<DayData>& d) {
    d.Field("text", &DayData::text);
    d.Field("bkg", &DayData::bkg);
    d.Field("prize", &DayData::prize);
    d.Field("icon", &DayData::icon);
}

void PopupDaily::Describe(engine::TypeDescriptor<PopupDaily>& d) {
    d.Field("days", &PopupDaily::days);
    d.Field("currentDayColor", &PopupDaily::currentDayColor);
    d.Field("defaultDayTextColor", &PopupDaily::defaultDayTextColor);
    d.Field("selectedDayTextColor", &PopupDaily::selectedDayTextColor);
    d.Field("objCompleted", &PopupDaily::objCompleted);
    d.Field("buttonCollect", &PopupDaily::buttonCollect);
    d.Field("buttonClose", &PopupDaily::buttonClose);
    d.Field("countdown", &PopupDaily::countdown);
    d.Field("prizeSound", &PopupDaily::prizeSound);
    d.Field("closeAfter", &PopupDaily::closeAfter);
}
REGISTER_COMPONENT(PopupDaily);

namespace {
DailyPrizeSynchronizer* PanelDaily() {
    SynchronizersBase* holder = SynchronizersBase::Instance;
    return holder ? holder->dailyPrizeSynchronizer : nullptr;
}

// Fills a day by the concrete type of its prize. A null prize, or one of another type, matches
// neither cast and leaves the label and icon as they are.
void ShowPrize(const DayData& day, const std::shared_ptr<IPrizeable>& prize) {
    engine::Text* amount = day.prize.Get();
    engine::Image* icon = day.icon.Get();
    if (auto* r = dynamic_cast<PrizeResource*>(prize.get())) {
        if (amount) amount->text = std::to_string(r->GetAmount());
        if (icon)
            icon->SetSprite(r->GetPrizeType() == PrizeType::Coins ? "Sprites/UI/coin" : "Sprites/UI/gem");
    } else if (auto* c = dynamic_cast<Chest*>(prize.get())) {
        if (amount) amount->text = MenuTexts::Translate("Chests", c->Name);
        // An empty handle for a chest without an icon clears the picture that was there before.
        if (icon) icon->sprite = c->icon ? engine::SpriteHandle::From(*c->icon) : engine::SpriteHandle{};
    }
}
}  // namespace

void PopupDaily::Awake() {
    // The listeners hold a reference and test it at every press, so a press after the panel is
    // gone does nothing.
    engine::Ref<PopupDaily> self(this);
    if (auto* b = buttonCollect.Get() ? buttonCollect.Get()->GetComponent<engine::Button>() : nullptr)
        b->onClick.AddListener([self] {
            if (PopupDaily* p = self.Get()) p->OnButtonCLick();
        });
    if (auto* b = buttonClose.Get() ? buttonClose.Get()->GetComponent<engine::Button>() : nullptr)
        b->onClick.AddListener([self] {
            if (PopupDaily* p = self.Get()) p->Close();
        });
}

void PopupDaily::Start() {
    AbstractPopup::Start();
    if (engine::GameObject* mark = objCompleted.Get()) mark->SetActive(false);
    NameDays();
    ShowCountdown();
}

int PopupDaily::GetCurrentDayInt() const {
    DailyPrizeSynchronizer* d = PanelDaily();
    return d ? d->GetCurrentPrizeID() : 0;
}

DayData* PopupDaily::GetCurrentDay() {
    const int i = GetCurrentDayInt();
    // The sign is tested before the cast, because a negative index turned into size_t would become
    // a huge number.
    return i >= 0 && size_t(i) < days.size() ? &days[size_t(i)] : nullptr;
}

void PopupDaily::NameDays() {
    // NameDays runs again after collecting, so the marks of the last run go first; otherwise each
    // run would stack another copy on the same days.
    for (auto& m : marks)
        if (engine::GameObject* o = m.Get()) engine::Engine::Current()->Destroy(o);
    marks.clear();
    DailyPrizeSynchronizer* daily = PanelDaily();
    const std::vector<std::shared_ptr<IPrizeable>> prizes =
        daily ? daily->GetAllPrizes() : std::vector<std::shared_ptr<IPrizeable>>{};
    const int current = GetCurrentDayInt();
    const std::string word = MenuTexts::Translate("Popup", "Label.Day");
    for (size_t n = 1; n <= days.size(); ++n) {
        DayData& day = days[n - 1];
        // Back to the plain colour first, so a day highlighted by an earlier run does not stay
        // highlighted once the index moves on.
        if (engine::Image* b = day.bkg.Get()) b->color = {1, 1, 1, 1};
        if (engine::Text* t = day.text.Get()) {
            t->color = defaultDayTextColor;
            t->text = word + " " + std::to_string(n);
        }
        if (n - 1 < prizes.size()) ShowPrize(day, prizes[n - 1]);
        engine::GameObject* mark = objCompleted.Get();
        engine::Image* bkg = day.bkg.Get();
        // Only days before the current index are marked: with current at 2, n = 1 and n = 2 get a
        // mark, and n = 3 is left for the highlight below.
        if (int(n) - 1 < current && mark && bkg) {
            auto copy = engine::Engine::Current()->CreateObject("Completed", bkg->gameObject());
            // A plain copy of the mark's look: its image, and its rectangle within the day.
            auto* rect = copy->AddComponent<engine::RectTransform>();
            if (auto* authored = mark->GetComponent<engine::RectTransform>()) {
                rect->anchorMin = authored->anchorMin;
                rect->anchorMax = authored->anchorMax;
                rect->anchoredPosition = authored->anchoredPosition;
                rect->sizeDelta = authored->sizeDelta;
            }
            if (auto* look = mark->GetComponent<engine::Image>()) {
                auto* image = copy->AddComponent<engine::Image>();
                image->sprite = look->sprite;
                image->color = look->color;
                image->preserveAspect = true;
                image->raycastTarget = false;
            }
            marks.emplace_back(copy);
        }
    }
    // Comes after the loop, which would otherwise paint the default colours over it. An index
    // outside the list highlights nothing.
    if (DayData* today = GetCurrentDay()) {
        if (engine::Image* b = today->bkg.Get()) b->color = currentDayColor;
        if (engine::Text* t = today->text.Get()) t->color = selectedDayTextColor;
    }
}

void PopupDaily::ShowCountdown() {
    DailyPrizeSynchronizer* daily = PanelDaily();
    const bool due = daily && daily->IsPrizeReady();
    // Button and countdown are exact opposites: the button needs a due prize that is not yet
    // collected, and the countdown takes every other case.
    if (engine::GameObject* b = buttonCollect.Get()) b->SetActive(due && !collected);
    engine::Text* t = countdown.Get();
    if (!t) return;
    t->gameObject()->SetActive(!due || collected);
    if (!daily) return;
    const int left = daily->data.NextPrizeAt - daily->CurrentTime();
    t->text =
        MenuTexts::Translate("Rewards", "Label.NextPrizeIn") + " " + SlotItem::Dial(left > 0 ? left : 0);
}

void PopupDaily::Update() { ShowCountdown(); }

void PopupDaily::OnButtonCLick() {
    if (PanelDaily()) RewardCommit::CollectDailyPrize();
    // From the next Update this hides the button, so it is gone while the panel glides.
    collected = true;
    if (UiFxManager::Instance && prizeSound) UiFxManager::Instance->Play(prizeSound);
    NameDays();
    PrizeAnim();
}

void PopupDaily::PrizeAnim() {
    StartCoroutine(GlideUp());
    StartCoroutine(CloseLater());
}

engine::Routine PopupDaily::GlideUp() {
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    for (;;) {
        // Canvas units per second: the panel leaves the top of the screen within the time it has.
        if (rect) rect->anchoredPosition.y += 600.0f * engine::Time::deltaTime;
        co_await engine::WaitForNextFrame{};
    }
}

engine::Routine PopupDaily::CloseLater() {
    co_await engine::WaitForSeconds(closeAfter);
    Close();
}

}  // namespace game
