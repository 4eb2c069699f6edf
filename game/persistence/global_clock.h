#pragma once

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/event.h"

namespace game {

/// Raises OnSecondPassed once per second of game time while it exists; the chest timer counts
/// down on it. A scene carries its own (it does not survive scene changes); the first live one
/// wins.
class GlobalClock : public engine::Component {
public:
    static GlobalClock* Instance;

    engine::Event<> OnSecondPassed;

    /// Ticks the chest timer every second; skipped without a synchronizer holder.
    void SubscribeServices();

    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "GlobalClock"; }
    static void Describe(engine::TypeDescriptor<GlobalClock>& d);

private:
    engine::Routine Count();
};

}  // namespace game
