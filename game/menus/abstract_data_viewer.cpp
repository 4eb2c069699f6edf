#include "game/menus/abstract_data_viewer.h"

#include "game/persistence/abstract_data_synchronizer.h"
#include "game/persistence/synchronizers_base.h"

namespace game {

AbstractDataViewer::~AbstractDataViewer() { Unsubscribe(); }

void AbstractDataViewer::SetSynchronizer(AbstractDataSynchronizer* newSynchronizer) {
    Unsubscribe();
    synchronizer = newSynchronizer;
    owner = SynchronizersBase::Instance;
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
    if (synchronizer && token && owner.Get()) synchronizer->OnDataChanged.RemoveListener(token);
    token = 0;
}

void AbstractDataViewer::OnDestroy() { Unsubscribe(); }

}  // namespace game
