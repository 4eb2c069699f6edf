#pragma once

#include <string>

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace game {

/// A short-lived battlefield object (projectile, effect, popup, sound) that the object pool hands
/// out and takes back instead of creating and destroying it.
class Poolable : public engine::Component {
public:
    /// Seconds from being taken out until it goes back by itself.
    float lifetime = 2.0f;
    /// ID of the unit that fired it; 0 for effects.
    int ownerID = 0;
    /// The pool it belongs to; set by the pool whenever it is taken out.
    std::string poolTag;

    /// Called by the pool right after it is taken out, placed and enabled. The default starts
    /// the lifetime return.
    virtual void OnSpawn();
    /// Waits t seconds of game time, then goes back.
    virtual engine::Routine ReturnToPoolAfter(float t);
    /// Goes back to the pool (disabling it, which cancels its pending timed return); destroyed
    /// instead when there is no pool. A second return while waiting in the pool does nothing.
    virtual void ReturnToPool();

    /// True while it waits in a pool queue.
    bool IsInPool() const { return inPool; }

    static void Describe(engine::TypeDescriptor<Poolable>& d);

private:
    friend class ControllerPool;
    bool inPool = false;
};

}  // namespace game
