/*
 * Lists achievements as rows under a content object and shows them one page at a time. Reload
 * clears the old rows, fetches the records and builds a row for each; all pages exist at once, and
 * turning a page only switches rows on and off. The count and the zero-based page are the shared
 * state, and both must be current before TurnPage runs. The unclaimed number is refreshed
 * separately, every frame.
 */
#include "game/menus/screens/achievement_scroll_group.h"

#include <algorithm>
#include <string>

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/resources/instantiate.h"
#include "engine/resources/template.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/menus/menu_texts.h"
#include "game/menus/screens/achievement_item.h"
#include "game/menus/screens/achievements_button.h"
#include "game/persistence/achievement.h"
#include "game/persistence/achievement_synchronizer.h"
#include "game/persistence/synchronizers_base.h"

namespace game {

void AchievementScrollGroup::Describe(engine::TypeDescriptor<AchievementScrollGroup>& d) {
    d.Field("AchievementTemplate", &AchievementScrollGroup::AchievementTemplate);
    d.Field("buttonPrevious", &AchievementScrollGroup::buttonPrevious);
    d.Field("buttonNext", &AchievementScrollGroup::buttonNext);
    d.Field("pageLabel", &AchievementScrollGroup::pageLabel);
    d.Field("unclaimedLabel", &AchievementScrollGroup::unclaimedLabel);
    d.Field("rowsPerPage", &AchievementScrollGroup::rowsPerPage);
    d.Field("rowStep", &AchievementScrollGroup::rowStep);
}
REGISTER_COMPONENT(AchievementScrollGroup);

void AchievementScrollGroup::Awake() {
    // Content is found by name and is not a described field. Without it no rows are built.
    Content = gameObject()->Find("Content");
    engine::Ref<AchievementScrollGroup> self(this);
    // The step is copied into each listener, so both arrows share TurnPage and differ only by -1
    // and 1.
    auto bind = [&self](engine::GameObject* o, int step) {
        if (auto* b = o ? o->GetComponent<engine::Button>() : nullptr)
            b->onClick.AddListener([self, step] {
                if (AchievementScrollGroup* g = self.Get()) g->TurnPage(step);
            });
    };
    bind(buttonPrevious.Get(), -1);
    bind(buttonNext.Get(), 1);
}

void AchievementScrollGroup::Start() { Reload(); }

// Counting anew each frame lets the label follow a claim without the rows having to report it.
void AchievementScrollGroup::Update() { ShowUnclaimed(); }

int AchievementScrollGroup::PageCount() const {
    const int per = std::max(1, rowsPerPage);
    // Rounds up: 12 rows at 5 per page give (12 + 4) / 5 = 3 pages. No rows give 4 / 5 = 0, raised
    // to 1, so that the clamps on page keep a valid range.
    return std::max(1, (count + per - 1) / per);
}

void AchievementScrollGroup::Reload() {
    Clear();
    SynchronizersBase* holder = SynchronizersBase::Instance;
    AchievementSynchronizer* sync = holder ? holder->achievementSynchronizer : nullptr;
    // Without a synchronizer the list is empty, which leaves a single blank page.
    BuildCards(sync ? sync->GetAchievementResources() : std::vector<std::shared_ptr<Achievement>>{});
}

void AchievementScrollGroup::Clear() {
    engine::GameObject* content = Content.Get();
    if (!content) return;
    for (auto& child : content->Children()) engine::Engine::Current()->Destroy(child.get());
}

void AchievementScrollGroup::BuildCards(const std::vector<std::shared_ptr<Achievement>>& data) {
    engine::GameObject* content = Content.Get();
    count = int(data.size());
    // The page survives a reload where it can. If it was 2 and only 4 rows remain at 5 per page,
    // it falls back to 0.
    page = std::clamp(page, 0, PageCount() - 1);
    if (!content || !AchievementTemplate) return;
    const int per = std::max(1, rowsPerPage);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* row = engine::Instantiate(AchievementTemplate, content);
        if (!row) return;
        row->name = "Row" + std::to_string(i);
        // The position restarts on each page: at 5 per page, row 7 has remainder 2 and stands two
        // steps below the top, in the same place as row 2.
        if (auto* rect = row->GetComponent<engine::RectTransform>())
            rect->anchoredPosition = {0.0f, -rowStep * float(i % per)};
        if (auto* item = row->GetComponent<AchievementItem>()) item->SetData(data[size_t(i)]);
        row->SetActive(i / per == page);
    }
    // A step of 0 keeps the page and brings the arrows and the label up to date with the new
    // count.
    TurnPage(0);
}

void AchievementScrollGroup::TurnPage(int step) {
    // Clamping makes a step past either end stay on the first or last page.
    page = std::clamp(page + step, 0, PageCount() - 1);
    const int per = std::max(1, rowsPerPage);
    if (engine::GameObject* content = Content.Get()) {
        int i = 0;
        // Rows removed by Clear can still be among the children, so they are skipped without
        // advancing the counter; counting them would shift the new rows onto later pages. The
        // children must stay in data order: at 5 per page, live rows 5 to 9 belong to page 1.
        for (auto& child : content->Children())
            if (!child->IsDestroying()) child->SetActive(i++ / per == page);
    }
    if (engine::GameObject* b = buttonPrevious.Get())
        if (auto* button = b->GetComponent<engine::Button>()) button->interactable = page > 0;
    if (engine::GameObject* b = buttonNext.Get())
        if (auto* button = b->GetComponent<engine::Button>()) button->interactable = page < PageCount() - 1;
    // The page is stored from zero and shown from one, so page 0 of 3 reads "1 / 3".
    if (engine::Text* t = pageLabel.Get())
        t->text = std::to_string(page + 1) + " / " + std::to_string(PageCount());
}

// The number comes from AchievementsButton, not from the rows built here, so it does not depend on
// the visible page.
void AchievementScrollGroup::ShowUnclaimed() {
    if (engine::Text* t = unclaimedLabel.Get())
        t->text = MenuTexts::Translate("Rewards", "Label.ToClaim") + " " +
                  std::to_string(AchievementsButton::CountUntakenPrizes());
}

}  // namespace game
