#pragma once

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace game {

class AbstractDataSynchronizer;
class SynchronizersBase;

/// A view of one saved record: it redraws itself whenever that record's synchronizer loads or
/// saves it, and stops listening when destroyed.
class AbstractDataViewer : public engine::Component {
public:
    ~AbstractDataViewer() override;

    /// The record followed; nullptr for none.
    AbstractDataSynchronizer* synchronizer = nullptr;

    /// Leaves the old record, follows the new one and draws it at once.
    void SetSynchronizer(AbstractDataSynchronizer* newSynchronizer);
    void Subscribe();
    void Unsubscribe();
    /// Draws the record; called on every change of it.
    virtual void Render() = 0;

    void OnDestroy() override;

private:
    // The synchronizers belong to the holder: a gone holder's synchronizer is never touched.
    engine::Ref<SynchronizersBase> owner;
    int token = 0;
};

}  // namespace game
