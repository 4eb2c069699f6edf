#pragma once

#include <string>

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "engine/ui/event.h"

namespace game {

/// Turns the engine's active-scene changes and the application's focus changes into two game
/// events. Its listeners sit on the same persistent object and connect when they awake.
class GlobalGameEventSystem : public engine::Component {
public:
    /// The name of the scene that became active.
    engine::Event<const std::string&> OnSceneChanged;
    /// True when the application gained focus, false when it lost it.
    engine::Event<bool> OnGameFocus;

    void ChangedActiveScene(const std::string& current, const std::string& next);

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    const char* TypeName() const override { return "GlobalGameEventSystem"; }
    static void Describe(engine::TypeDescriptor<GlobalGameEventSystem>& d);

private:
    int sceneToken = 0;
};

}  // namespace game
