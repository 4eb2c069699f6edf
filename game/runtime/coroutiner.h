#pragma once

#include <functional>

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace game {

/// A parameterless callback.
using VoidDelegate = std::function<void()>;

/// Runs delayed actions for objects that have no routines of their own; lives on a persistent
/// scene object.
class Coroutiner : public engine::Component {
public:
    /// The runner; the first live one wins.
    static Coroutiner* Instance;

    /// Waits t seconds of game time (standing still while paused), logs, then calls onTimeEnd.
    void WaitFor(float t, VoidDelegate onTimeEnd);
    /// A routine to await that ends once `time` real seconds have passed, whatever the time scale.
    static engine::Routine WaitForRealSeconds(float time);

    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "Coroutiner"; }
    static void Describe(engine::TypeDescriptor<Coroutiner>& d);

private:
    engine::Routine WaitForRoutine(float t, VoidDelegate onTimeEnd);
};

}  // namespace game
