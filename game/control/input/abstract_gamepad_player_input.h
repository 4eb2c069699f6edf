#pragma once

#include "engine/core/math.h"
#include "engine/input/input.h"
#include "game/battle/universal_player_view.h"

namespace game {

/// A stick driver (Drive: a tank's, a ship's or a soldier's) read from a game controller instead:
/// the left stick acts as the move stick, the right stick as the shoot stick, and the right
/// shoulder, the right trigger or A as its touch: pressed, the aim marker shows; released, the
/// unit fires. The view switches to its desktop form.
template <class Drive>
class AbstractGamepadPlayerInput : public Drive {
public:
    /// The controller's number.
    int pad = 0;
    /// Stick deflections at or below this length read as rest.
    float stickDeadZone = 0.15f;

    void FixedUpdate() override {
        Drive::FixedUpdate();
        if (!this->view) return;
        bool now = TriggerHeld();
        if (now && !held)
            this->OnJoystickPress();
        else if (!now && held)
            this->OnJoystickRelease();
        held = now;
    }

    /// Takes the driver's fields, then the controller's; instantiated where reflect.h is seen.
    template <class Descriptor>
    static void Describe(Descriptor& d) {
        d.template Base<Drive>();
        d.Field("pad", &AbstractGamepadPlayerInput::pad);
        d.Field("stickDeadZone", &AbstractGamepadPlayerInput::stickDeadZone);
    }

protected:
    void StartUp() override {
        Drive::StartUp();
        if (UniversalPlayerView* v = this->view.Get()) v->ToPcMode();
    }
    engine::Vector2 MoveStick() const override {
        return Stick(engine::GamepadAxis::LeftX, engine::GamepadAxis::LeftY);
    }
    engine::Vector2 AimStick() const override {
        return Stick(engine::GamepadAxis::RightX, engine::GamepadAxis::RightY);
    }
    float MoveDeadZone() const override { return 0.1f; }

private:
    engine::Vector2 Stick(engine::GamepadAxis x, engine::GamepadAxis y) const {
        engine::Vector2 s{engine::Input::GetGamepadAxis(pad, x), engine::Input::GetGamepadAxis(pad, y)};
        float length = s.Magnitude();
        if (length <= stickDeadZone) return {};
        return length > 1.0f ? s / length : s;
    }
    bool TriggerHeld() const {
        using engine::GamepadButton;
        return engine::Input::GetGamepadButton(pad, GamepadButton::RightShoulder) ||
               engine::Input::GetGamepadButton(pad, GamepadButton::A) ||
               engine::Input::GetGamepadAxis(pad, engine::GamepadAxis::TriggerRight) > 0.5f;
    }
    bool held = false;
};

}  // namespace game
