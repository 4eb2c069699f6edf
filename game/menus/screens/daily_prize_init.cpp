/*
 * Two menu components share one source, the daily prize synchronizer reached through MenuDaily.
 * DailyPrizeInit asks it once, in Start, and opens the daily bonus popup if a prize is ready.
 * DailyPrizeButton opens the same popup on a click and keeps its marker current by listening to
 * OnDataChanged between Start and OnDestroy.
 */
#include "game/menus/screens/daily_prize_init.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/menus/popup_manager.h"
#include "game/persistence/daily_prize_synchronizer.h"
#include "game/persistence/synchronizers_base.h"

namespace game {

void DailyPrizeInit::Describe(engine::TypeDescriptor<DailyPrizeInit>&) {}
REGISTER_COMPONENT(DailyPrizeInit);

void DailyPrizeButton::Describe(engine::TypeDescriptor<DailyPrizeButton>& d) {
    d.Field("Notification", &DailyPrizeButton::Notification);
}
REGISTER_COMPONENT(DailyPrizeButton);

namespace {
DailyPrizeSynchronizer* MenuDaily() {
    SynchronizersBase* holder = SynchronizersBase::Instance;
    return holder ? holder->dailyPrizeSynchronizer : nullptr;
}
}  // namespace

void DailyPrizeInit::Start() {
    DailyPrizeSynchronizer* daily = MenuDaily();
    if (daily && daily->IsPrizeReady() && PopupManager::Instance) PopupManager::Instance->ShowDailyBonus();
}

void DailyPrizeButton::Awake() {
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        // The click listener is not removed in OnDestroy, so it goes through a Ref and does
        // nothing once this component is gone.
        engine::Ref<DailyPrizeButton> self(this);
        button->onClick.AddListener([self] {
            if (DailyPrizeButton* b = self.Get()) b->Click();
        });
    }
}

void DailyPrizeButton::Start() {
    if (DailyPrizeSynchronizer* daily = MenuDaily()) {
        engine::Ref<DailyPrizeButton> self(this);
        token = daily->OnDataChanged.AddListener([self] {
            if (DailyPrizeButton* b = self.Get()) b->Refresh();
        });
    }
    // Sets the marker at once, since the listener only hears about later changes.
    Refresh();
}

void DailyPrizeButton::OnDestroy() {
    if (DailyPrizeSynchronizer* daily = token ? MenuDaily() : nullptr)
        daily->OnDataChanged.RemoveListener(token);
    token = 0;
}

void DailyPrizeButton::Refresh() {
    DailyPrizeSynchronizer* daily = MenuDaily();
    // Without a synchronizer the marker is hidden.
    if (engine::GameObject* n = Notification.Get()) n->SetActive(daily && daily->IsPrizeReady());
}

void DailyPrizeButton::Click() {
    // Opens the popup whether or not a prize is ready, unlike DailyPrizeInit.
    if (PopupManager::Instance) PopupManager::Instance->ShowDailyBonus();
}

}  // namespace game
