/*
 * Draws one achievement as a row and lets the player claim its reward. SetData stores the shared
 * record and renders it at once; Render derives the bar, the texts, the colours and the visible
 * button from that record. A claim goes through RewardCommit, and the row changes only if that
 * succeeds.
 */
#include "game/menus/screens/achievement_item.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/render/sprite_handle.h"
#include "engine/resources/audio_clip.h"
#include "engine/resources/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/menus/menu_texts.h"
#include "game/menus/screens/reward_commit.h"
#include "game/persistence/achievement.h"
#include "game/ui_fx/ui_fx_manager.h"

namespace game {

void AchievementItem::Describe(engine::TypeDescriptor<AchievementItem>& d) {
    d.Field("Icon", &AchievementItem::Icon);
    d.Field("SliderFill", &AchievementItem::SliderFill);
    d.Field("RewardIcon", &AchievementItem::RewardIcon);
    d.Field("Name", &AchievementItem::Name);
    d.Field("ProgressCounter", &AchievementItem::ProgressCounter);
    d.Field("RewardAmount", &AchievementItem::RewardAmount);
    d.Field("ProgressBar", &AchievementItem::ProgressBar);
    d.Field("ButtonInProgress", &AchievementItem::ButtonInProgress);
    d.Field("ButtonClaim", &AchievementItem::ButtonClaim);
    d.Field("ButtonClaimed", &AchievementItem::ButtonClaimed);
    d.Field("ColTextCompleted", &AchievementItem::ColTextCompleted);
    d.Field("ColTextUncompleted", &AchievementItem::ColTextUncompleted);
    d.Field("successSound", &AchievementItem::successSound);
}
REGISTER_COMPONENT(AchievementItem);

// In the default rounding mode a progress of 2.5 shows as 2 and 3.5 shows as 4. The goal is
// printed as it is, without rounding.
std::string AchievementItem::Counter(float progress, float goal) {
    // lrint rounds in the current mode: to nearest, halves to even. The slash and the goal are
    // drawn in the muted blue of the row's secondary text.
    const long shown = std::lrint(double(progress));
    return engine::Debug::Format(shown, " <color=#b3bedb>/ ", goal, "</color>");
}

void AchievementItem::Awake() {
    engine::Ref<AchievementItem> self(this);
    if (auto* b = ButtonClaim.Get() ? ButtonClaim.Get()->GetComponent<engine::Button>() : nullptr)
        b->onClick.AddListener([self] {
            if (AchievementItem* item = self.Get()) item->OnClaimReward();
        });
}

// The row shares ownership of the record and does not listen for changes to it, so later progress
// appears only after another Render.
void AchievementItem::SetData(std::shared_ptr<Achievement> a) {
    data = std::move(a);
    Render();
}

void AchievementItem::SetButtonActive(engine::GameObject* button) {
    // Buttons are compared by pointer, so exactly the given one stays on. Passing null hides all
    // three, since no existing button equals null.
    for (engine::GameObject* b : {ButtonInProgress.Get(), ButtonClaim.Get(), ButtonClaimed.Get()})
        if (b) b->SetActive(b == button);
}

void AchievementItem::Render() {
    const Achievement* a = data.get();
    if (!a) return;
    // An achievement without its own icon gets the star, so a reused row does not keep the
    // previous picture.
    if (engine::Image* i = Icon.Get())
        i->sprite =
            a->Icon ? engine::SpriteHandle::From(*a->Icon) : engine::SpriteHandle::Load("Sprites/UI/star");
    if (engine::Text* t = Name.Get()) t->text = MenuTexts::Translate("Achievement", a->Name);
    // A goal of zero or less is replaced by 1 to keep the division below valid. Progress 3 of 10
    // fills 0.3 of the bar, and 15 of 10 gives 1.5, cut to 1. The counter still prints the
    // record's own goal.
    const float goal = a->ProgressMax > 0 ? a->ProgressMax : 1.0f;
    if (engine::Slider* s = ProgressBar.Get())
        s->SetValueWithoutNotify(std::min(1.0f, a->saveable.CurrentProgress / goal));
    if (engine::Text* t = ProgressCounter.Get())
        t->text = Counter(a->saveable.CurrentProgress, a->ProgressMax);
    if (engine::Text* t = RewardAmount.Get()) t->text = std::to_string(a->Reward);
    // Two facts pick the button: whether the goal is reached, and whether IsCompleted is set.
    // Reached but not completed offers the claim, reached and completed shows it as claimed, and
    // an unreached goal shows progress whatever IsCompleted says.
    const bool reached = a->IsAimReached();
    const engine::Color colour = reached ? ColTextCompleted : ColTextUncompleted;
    if (engine::Image* f = SliderFill.Get()) f->color = colour;
    if (engine::Text* t = ProgressCounter.Get()) t->color = colour;
    if (reached)
        SetButtonActive(a->saveable.IsCompleted ? ButtonClaimed.Get() : ButtonClaim.Get());
    else
        SetButtonActive(ButtonInProgress.Get());
    // Every reward type other than gems gets the coin picture, so a new type needs its own case
    // here.
    if (engine::Image* i = RewardIcon.Get())
        i->SetSprite(a->rewardType == PrizeType::Gems ? "Sprites/UI/gem" : "Sprites/UI/coin");
}

void AchievementItem::OnClaimReward() {
    // A refused claim returns before the sound and the button change, leaving the claim button
    // available.
    if (!data || !RewardCommit::ClaimAchievement(*data)) return;
    if (UiFxManager::Instance && successSound) UiFxManager::Instance->Play(successSound);
    // Only the button is switched, without a full Render, since the progress and texts are not
    // affected by the claim.
    SetButtonActive(ButtonClaimed.Get());
}

}  // namespace game
