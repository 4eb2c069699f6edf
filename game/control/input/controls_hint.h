#pragma once

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

/// Help for a first battle: the first battle of each unit kind, and every sandbox visit, shows
/// the controls of each player's seat over that player's half for a few seconds or until the
/// first move. Which kinds have shown it is kept in the help record across runs. The sandbox
/// also keeps a one-line explanation of itself on screen.
class ControlsHint : public engine::Component {
public:
    /// The hint as a whole, hidden until shown.
    engine::Ref<engine::GameObject> panel;
    /// Each seat's box and its text (the second only in a two-player battle).
    engine::Ref<engine::GameObject> box1;
    engine::Ref<engine::Text> seat1;
    engine::Ref<engine::GameObject> box2;
    engine::Ref<engine::Text> seat2;
    /// The sandbox's line; hidden in every other mode.
    engine::Ref<engine::GameObject> sandboxLine;
    /// Real seconds the hint stays up at most.
    float showSeconds = 8.0f;
    /// Real seconds at the start during which a key does not count as the first move (a key
    /// still held from the menu).
    float graceSeconds = 0.6f;

    bool Showing() const { return showing; }
    /// Hides the hint (its time is up or a player moved).
    void Hide();

    void Start() override;
    void Update() override;
    const char* TypeName() const override { return "ControlsHint"; }
    static void Describe(engine::TypeDescriptor<ControlsHint>& d);

private:
    bool showing = false;
    /// Real seconds since the hint came up.
    float shownFor = 0.0f;
};

}  // namespace game
