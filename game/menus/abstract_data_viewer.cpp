/*
 * Keeps a viewer subscribed to one synchronizer and renders it again when that synchronizer's data
 * changes, with a nonzero token marking a live subscription.
 */
#include "game/menus/abstract_data_viewer.h"

#include <algorithm>

#include "game/persistence/abstract_data_synchronizer.h"
#include "game/persistence/synchronizers_base.h"

namespace game {

namespace {
// A viewer may outlive the holder in a test's teardown: its synchronizer is then gone.
bool StillHeld(AbstractDataSynchronizer* s) {
    // s is only compared with the held pointers, not dereferenced, so it may point to a destroyed
    // synchronizer.
    SynchronizersBase* holder = SynchronizersBase::Instance;
    if (!holder || !s) return false;
    return std::find(holder->synchronizers.begin(), holder->synchronizers.end(), s) !=
           holder->synchronizers.end();
}
}  // namespace

void AbstractDataViewer::SetSynchronizer(AbstractDataSynchronizer* newSynchronizer) {
    // Must precede the assignment, since the token belongs to the old synchronizer and a nonzero
    // one would make Subscribe return early.
    Unsubscribe();
    synchronizer = newSynchronizer;
    Subscribe();
    Render();
}

void AbstractDataViewer::Subscribe() {
    if (!synchronizer || token) return;
    engine::Ref<AbstractDataViewer> self(this);
    token = synchronizer->OnDataChanged.AddListener([self] {
        if (AbstractDataViewer* v = self.Get()) v->Render();
    });
}

void AbstractDataViewer::Unsubscribe() {
    if (token && StillHeld(synchronizer)) synchronizer->OnDataChanged.RemoveListener(token);
    token = 0;
}

void AbstractDataViewer::OnDestroy() { Unsubscribe(); }

}  // namespace game
