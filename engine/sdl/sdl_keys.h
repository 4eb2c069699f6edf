#pragma once

#include <SDL.h>

#include "engine/input/key_code.h"

namespace engine::sdl {

/// The engine key for an SDL key, KeyCode::None for keys the game does not know.
KeyCode ToKeyCode(SDL_Keycode key);
/// The engine button for an SDL controller button, GamepadButton::Count when unknown.
GamepadButton ToGamepadButton(Uint8 button);
GamepadAxis ToGamepadAxis(Uint8 axis);

}  // namespace engine::sdl
