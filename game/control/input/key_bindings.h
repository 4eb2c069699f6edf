#pragma once

#include "engine/input/key_code.h"

namespace game {

struct PlayerKeysData;

/// The keys of one keyboard player. Player 1 drives with W, A, D (a soldier also walks back with
/// S) and aims and fires with the mouse (or fires along the hull with Space); player 2, sharing
/// the keyboard, drives with the arrows and fires along the hull with Right Ctrl or Enter.
struct KeyBindings {
    engine::KeyCode forward = engine::KeyCode::W;
    engine::KeyCode left = engine::KeyCode::A;
    engine::KeyCode right = engine::KeyCode::D;
    /// Fire keys: held, the guns turn towards the hull's front and the aim marker shows;
    /// released, the unit fires. None for no key.
    engine::KeyCode fire = engine::KeyCode::Space;
    engine::KeyCode fireAlt = engine::KeyCode::None;
    /// The left mouse button aims at the pointer while held and fires when released.
    bool useMouse = true;
    /// Walking back (soldiers walk in any direction; vehicles have no reverse).
    engine::KeyCode back = engine::KeyCode::S;

    static KeyBindings Player1() { return {}; }
    static KeyBindings Player2() {
        return {engine::KeyCode::UpArrow,      engine::KeyCode::LeftArrow, engine::KeyCode::RightArrow,
                engine::KeyCode::RightControl, engine::KeyCode::Return,    false,
                engine::KeyCode::DownArrow};
    }
    /// The first keys of player 0 or 1.
    static KeyBindings Defaults(int player) { return player == 1 ? Player2() : Player1(); }
    /// Player 0 or 1's keys as the player set them (the saved controls), or the first keys when
    /// nothing is saved; a saved key with an unknown name keeps its first key.
    static KeyBindings Saved(int player);
    /// The saved form's keys over the first keys of player 0 or 1.
    static KeyBindings FromRecord(const PlayerKeysData& record, int player);
    static PlayerKeysData ToRecord(const KeyBindings& keys);
};

}  // namespace game
