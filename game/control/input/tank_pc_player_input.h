#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/control/input/abstract_pc_player_input.h"

namespace game {

/// A tank driven from the keyboard and the mouse: a key drives forward, two keys steer at the
/// full turn rate, the left mouse button turns the turret towards the pointer while held and
/// fires when released. A second key set lets two players share one keyboard; their fire keys
/// aim along the hull. The view switches to its desktop form.
class TankPcPlayerInput : public AbstractPcPlayerInput<TankBody> {
public:
    const char* TypeName() const override { return "TankPcPlayerInput"; }
    static void Describe(engine::TypeDescriptor<TankPcPlayerInput>& d);

protected:
    void StartUp() override;
    void KeyControl() override;
};

}  // namespace game
