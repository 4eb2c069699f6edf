#pragma once

#include <string>

#include "engine/input/key_code.h"

namespace engine {

/// Names of keys: a stable one for saved files ("UpArrow") and a short one for the screen ("Up").
struct KeyNames {
    /// The saved name of a key; "None" for KeyCode::None and for values past the table.
    static const char* Name(KeyCode key);
    /// The key a saved name stands for, or KeyCode::None for an unknown name.
    static KeyCode FromName(const std::string& name);
    /// What a player reads on a key button.
    static const char* Label(KeyCode key);
};

}  // namespace engine
