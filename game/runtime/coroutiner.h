#pragma once

#include <functional>
#include <type_traits>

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
    /// The same for any callable, kept inside the routine itself: a delayed action that runs
    /// many times a second (a burst of shots) then costs no heap allocation.
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, VoidDelegate> &&
             std::is_invocable_v<F&>) void WaitFor(float t, F onTimeEnd) {
        StartCoroutine(WaitForCall(t, std::move(onTimeEnd)));
    }
    /// A routine to await that ends once `time` real seconds have passed, whatever the time scale.
    static engine::Routine WaitForRealSeconds(float time);

    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "Coroutiner"; }
    static void Describe(engine::TypeDescriptor<Coroutiner>& d);

private:
    engine::Routine WaitForRoutine(float t, VoidDelegate onTimeEnd);
    template <class F>
    engine::Routine WaitForCall(float t, F onTimeEnd) {
        co_await engine::WaitForSeconds(t);
        ReportAction(true);
        onTimeEnd();
    }
    static void ReportAction(bool hasAction);
};

}  // namespace game
