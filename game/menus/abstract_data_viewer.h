#pragma once

#include "engine/scene/component.h"

namespace game {

class AbstractDataSynchronizer;

/// A view tied to one saved record: it redraws whenever the record is loaded or saved, and stops
/// listening when destroyed.
class AbstractDataViewer : public engine::Component {
public:
    /// The record followed; owned by the synchronizer holder.
    AbstractDataSynchronizer* synchronizer = nullptr;

    /// Follows another record and redraws at once.
    void SetSynchronizer(AbstractDataSynchronizer* newSynchronizer);
    void Subscribe();
    void Unsubscribe();
    /// Draws the record as it is now.
    virtual void Render() = 0;

    void OnDestroy() override;

private:
    int token = 0;
};

}  // namespace game
