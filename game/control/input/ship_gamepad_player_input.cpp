#include "game/control/input/ship_gamepad_player_input.h"

#include "engine/input/input.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "game/battle/universal_player_view.h"

namespace game {

void ShipGamepadPlayerInput::Describe(engine::TypeDescriptor<ShipGamepadPlayerInput>& d) {
    d.Base<ShipPlayerInput>();
    d.Field("pad", &ShipGamepadPlayerInput::pad);
    d.Field("stickDeadZone", &ShipGamepadPlayerInput::stickDeadZone);
}
REGISTER_COMPONENT(ShipGamepadPlayerInput);

void ShipGamepadPlayerInput::StartUp() {
    ShipPlayerInput::StartUp();
    if (UniversalPlayerView* v = view.Get()) v->ToPcMode();
}

engine::Vector2 ShipGamepadPlayerInput::Stick(int x, int y) const {
    engine::Vector2 s{engine::Input::GetGamepadAxis(pad, engine::GamepadAxis(x)),
                      engine::Input::GetGamepadAxis(pad, engine::GamepadAxis(y))};
    float length = s.Magnitude();
    if (length <= stickDeadZone) return {};
    return length > 1.0f ? s / length : s;
}

engine::Vector2 ShipGamepadPlayerInput::MoveStick() const {
    return Stick(int(engine::GamepadAxis::LeftX), int(engine::GamepadAxis::LeftY));
}

engine::Vector2 ShipGamepadPlayerInput::AimStick() const {
    return Stick(int(engine::GamepadAxis::RightX), int(engine::GamepadAxis::RightY));
}

bool ShipGamepadPlayerInput::TriggerHeld() const {
    using engine::GamepadButton;
    return engine::Input::GetGamepadButton(pad, GamepadButton::RightShoulder) ||
           engine::Input::GetGamepadButton(pad, GamepadButton::A) ||
           engine::Input::GetGamepadAxis(pad, engine::GamepadAxis::TriggerRight) > 0.5f;
}

void ShipGamepadPlayerInput::FixedUpdate() {
    ShipPlayerInput::FixedUpdate();
    if (!view) return;
    bool now = TriggerHeld();
    if (now && !held)
        OnJoystickPress();
    else if (!now && held)
        OnJoystickRelease();
    held = now;
}

}  // namespace game
