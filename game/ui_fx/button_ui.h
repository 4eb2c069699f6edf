#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/render/sprite_handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// What one button of a popup window shows and does; a missing or non-existing record leaves the
/// button as its template made it.
struct ButtonData {
    bool Exists = true;
    engine::SpriteHandle Icon;
    std::string Text;
    std::function<void()> Event;

    static void Describe(engine::TypeDescriptor<ButtonData>& d);
};

/// A button inside a popup window: its icon, its label and the action it runs.
struct ButtonUI {
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> Text;
    std::function<void()> Event;

    /// Takes the record's icon, its non-empty text and its action; nothing when d is missing or
    /// does not exist.
    void Set(const ButtonData* d);
    /// Runs the action, when one is set.
    void Invoke() const;

    static void Describe(engine::TypeDescriptor<ButtonUI>& d);
};

}  // namespace game
