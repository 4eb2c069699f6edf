#include "game/ads/stand_in_ad_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/reflect/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ads/stand_in_ads_provider.h"
#include "game/localization/multi_lang_label.h"
#include "game/localization/translation_manager.h"

namespace game {

void StandInAdPanel::Describe(engine::TypeDescriptor<StandInAdPanel>&) {}
REGISTER_COMPONENT(StandInAdPanel);

namespace {
// Both anchors share one point, so position and size are plain offsets and extents around it.
// Callers that want the whole parent pass zeros and call Stretch afterwards.
engine::RectTransform* Element(engine::Engine& world, engine::GameObject* parent, const char* name,
                               engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject* o = world.CreateObject(name, parent);
    auto* rect = o->AddComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return rect;
}

// Raycasts are off so that a caption does not catch the pointer in place of the button it lies on.
engine::Text* Label(engine::GameObject* o, const std::string& text, int size) {
    auto* label = o->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->color = engine::Color::White();
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}
}  // namespace

// Answers null when no engine is running, before anything is created, so the caller can tell that
// no advertisement is on screen.
StandInAdPanel* StandInAdPanel::Open(std::weak_ptr<StandInAd> ad, bool rewarded, float seconds,
                                     bool closesEarly) {
    engine::Engine* world = engine::Engine::Current();
    if (!world) return nullptr;
    engine::GameObject* root = world->CreateObject("Advertisement");
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 30000;  // over every other interface
    canvas->referenceResolution = {1280, 720};

    engine::RectTransform* backdrop = Element(*world, root, "Backdrop", {0.5f, 0.5f}, {}, {});
    backdrop->Stretch();
    backdrop->gameObject()->AddComponent<engine::Image>()->color = {0.05f, 0.05f, 0.1f, 0.94f};

    engine::RectTransform* title = Element(*world, root, "Title", {0.5f, 0.5f}, {0, 120}, {900, 90});
    Label(title->gameObject(), "", 56);
    // The label starts empty because its words come from the translation key; the countdown and
    // button captions have no such component and are written by Refresh instead.
    title->gameObject()->AddComponent<MultiLangLabel>()->SetKey("Ads", "Label.Advertisement");
    engine::RectTransform* pitch = Element(*world, root, "Pitch", {0.5f, 0.5f}, {0, 40}, {900, 60});
    Label(pitch->gameObject(), "", 28);
    pitch->gameObject()->AddComponent<MultiLangLabel>()->SetKey("Ads", "Label.Pitch");
    engine::RectTransform* count = Element(*world, root, "Countdown", {0.5f, 0.5f}, {0, -40}, {900, 50});

    engine::RectTransform* button = Element(*world, root, "Close", {0.5f, 0.5f}, {0, -140}, {320, 70});
    button->gameObject()->AddComponent<engine::Image>()->color = {0.85f, 0.55f, 0.15f, 1.0f};
    auto* close = button->gameObject()->AddComponent<engine::Button>();
    engine::RectTransform* caption = Element(*world, button->gameObject(), "Label", {0.5f, 0.5f}, {}, {});
    caption->Stretch();

    auto* panel = root->AddComponent<StandInAdPanel>();
    // Held weakly: the panel does not keep the advertisement alive, so each report locks the
    // pointer first and is dropped if the advertisement is gone.
    panel->ad = std::move(ad);
    panel->rewarded = rewarded;
    panel->closesEarly = closesEarly;
    // An end time on the real-time clock rather than a running sum, so pausing the game does not
    // stretch it. A negative length counts as zero.
    panel->endsAt = engine::Time::realtimeSinceStartup + std::max(0.0f, seconds);
    panel->countdown = Label(count->gameObject(), "", 30);
    panel->buttonLabel = Label(caption->gameObject(), "", 30);
    panel->closeButton = close;
    engine::Ref<StandInAdPanel> self(panel);
    // The listener captures a reference and looks the panel up at the click, so it does nothing
    // once the panel can no longer be found.
    close->onClick.AddListener([self] {
        if (StandInAdPanel* p = self.Get()) p->Close();
    });
    // Fills in the countdown and button words now, so the panel does not first appear with blank
    // captions.
    panel->Refresh();
    engine::Debug::Log("StandInAd: showing an advertisement");
    return panel;
}

float StandInAdPanel::SecondsLeft() const {
    return float(std::max(0.0, endsAt - engine::Time::realtimeSinceStartup));
}

// Seconds are rounded up, so 4.2 left reads 5 and the last fraction still reads 1. Once finished,
// the countdown gives way to the reward message, or to nothing for an interstitial.
void StandInAdPanel::Refresh() {
    if (!finished && SecondsLeft() <= 0.0f) {
        // Set before the report and not cleared again, so later frames skip this block and Watched
        // is called once.
        finished = true;
        if (auto a = ad.lock()) a->Watched();
    }
    // Asked for every frame, so a change of language shows at once.
    std::string seconds = std::to_string(int(std::ceil(SecondsLeft())));
    if (engine::Text* t = countdown.Get()) {
        if (finished)
            t->text = rewarded ? TranslationManager::Word("Ads", "Label.RewardEarned") : std::string();
        else if (rewarded)
            t->text = TranslationManager::Word("Ads", "Label.RewardIn", seconds);
        else
            t->text = TranslationManager::Word("Ads", "Label.EndsIn", seconds);
    }
    if (engine::Text* t = buttonLabel.Get())
        t->text = finished ? TranslationManager::Word("Ads", "Button.Close")
                           : TranslationManager::Word("Ads", "Button.Skip");
}

void StandInAdPanel::Update() {
    // Tested before Refresh, so even a long first frame that outlasts the countdown cannot count
    // as watched.
    if (closesEarly) {
        Close();
        return;
    }
    Refresh();
    // Read after Refresh: if the countdown ends in the same frame as the key press, the
    // advertisement is marked as watched before it closes.
    if (engine::Input::GetKeyDown(engine::KeyCode::Return)) Close();
}

void StandInAdPanel::Close() {
    if (closed) return;
    // Set before the calls below, since destroying the object leads to OnDestroy, which would
    // otherwise report the closing a second time.
    closed = true;
    if (auto a = ad.lock()) a->Closed();
    if (engine::Engine* world = engine::Engine::Current()) world->Destroy(gameObject());
}

void StandInAdPanel::OnDestroy() {
    // Gone with its scene before it was closed: the advertisement still ends.
    if (closed) return;
    // Watched is not called here, so a panel removed in mid-countdown ends its advertisement
    // without a reward.
    closed = true;
    if (auto a = ad.lock()) a->Closed();
}

}  // namespace game
