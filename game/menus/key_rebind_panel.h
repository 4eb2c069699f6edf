#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/input/key_code.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"
#include "game/persistence/player_prefs_data.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class KeyRebindButton;

/// The controls screen: both keyboard players' keys. A key button makes it wait for the next key
/// pressed, which becomes that action's key unless the other player (or another action of the
/// same player) has it, or it is kept for the menus; the message line says which. Saved at once.
class KeyRebindPanel : public engine::Component {
public:
    /// The message line under the keys.
    engine::Ref<engine::Text> message;
    /// Puts both players' keys back to the first ones.
    engine::Ref<engine::Button> resetButton;

    /// Waits for the new key of a button's action.
    void BeginListening(KeyRebindButton& button);
    void Cancel();
    bool IsListening() const;
    /// Gives the waiting action a key; false (with the reason on the message line) when refused.
    bool Assign(engine::KeyCode key);
    void ResetKeys();
    /// Player 0 or 1's keys as they are saved now (the first keys without a saved record).
    static PlayerKeysData Keys(int player);
    /// The key of an action ("Forward" ...) in a key set; FireAlt is not an action of its own.
    static engine::KeyCode KeyOf(const PlayerKeysData& keys, const std::string& action);
    /// The action of a key in a key set ("Forward" ...), or "" when the set does not use it.
    static std::string ActionOf(const PlayerKeysData& keys, engine::KeyCode key);
    /// Shows every button's key.
    void RenderAll();

    void Start() override;
    void Update() override;
    void OnDisable() override;
    const char* TypeName() const override { return "KeyRebindPanel"; }
    static void Describe(engine::TypeDescriptor<KeyRebindPanel>& d);

private:
    void Say(const std::string& text);
    void StopListening();
    engine::Ref<KeyRebindButton> waiting;
    bool armed = false;
    bool releaseHold = false;
};

}  // namespace game
