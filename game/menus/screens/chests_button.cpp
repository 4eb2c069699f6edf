/*
 * Shows a marker while a chest is queued and its time left is zero or less. Start subscribes
 * Refresh to the chest synchronizer's OnDataChanged and sets the marker once; OnDestroy ends the
 * subscription by its token.
 */
#include "game/menus/screens/chests_button.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/scene/game_object.h"
#include "game/persistence/chests_synchronizer.h"
#include "game/persistence/synchronizers_base.h"

namespace game {

void ChestsButton::Describe(engine::TypeDescriptor<ChestsButton>& d) {
    d.Field("Notification", &ChestsButton::Notification);
}
REGISTER_COMPONENT(ChestsButton);

namespace {
ChestsSynchronizer* ReadyChests() {
    SynchronizersBase* holder = SynchronizersBase::Instance;
    return holder ? holder->chestsSynchronizer : nullptr;
}
}  // namespace

bool ChestsButton::ChestReady() {
    ChestsSynchronizer* c = ReadyChests();
    // The count is tested before the time, so an empty queue is never ready, whatever the timer
    // returns.
    return c && c->data.GetChestsCount() > 0 && c->GetTimeLeft() <= 0;
}

void ChestsButton::Refresh() {
    if (engine::GameObject* n = Notification.Get()) n->SetActive(ChestReady());
}

void ChestsButton::Start() {
    // Also on every save of the queue, so a watched advertisement shows the marker at once.
    if (ChestsSynchronizer* c = ReadyChests()) {
        engine::Ref<ChestsButton> self(this);
        token = c->OnDataChanged.AddListener([self] {
            if (ChestsButton* b = self.Get()) b->Refresh();
        });
    }
    // Runs even without a synchronizer, so the marker is then hidden instead of keeping its
    // authored state.
    Refresh();
}

void ChestsButton::OnDestroy() {
    // A zero token means Start never subscribed, so nothing is removed.
    if (ChestsSynchronizer* c = token ? ReadyChests() : nullptr) c->OnDataChanged.RemoveListener(token);
    token = 0;
}

}  // namespace game
