#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "game/menus/abstract_data_viewer.h"

namespace engine {
class Text;
}

namespace game {

/// The player's name on the settings screen. Its button starts typing from the keyboard
/// (letters, digits, space; Backspace deletes, Enter keeps, Escape drops the change).
class PlayerNameField : public AbstractDataViewer {
public:
    engine::Ref<engine::Text> nameLabel;
    /// The line that says how to type while typing.
    engine::Ref<engine::Text> hint;

    bool IsTyping() const { return typing; }
    void BeginTyping();
    /// Adds a typed key (Backspace deletes); Enter and Escape end the typing.
    void TypeKey(int keyCode, bool shift);
    void Finish(bool keep);
    /// Shows the saved name (or the name being typed).
    void Render() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    const char* TypeName() const override { return "PlayerNameField"; }
    static void Describe(engine::TypeDescriptor<PlayerNameField>& d);

private:
    bool typing = false;
    bool armed = false;
    bool releaseHold = false;
    std::string buffer;
};

}  // namespace game
