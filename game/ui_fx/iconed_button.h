#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

/// An icon rectangle's edge offsets: left and bottom from its minimum anchor corner, right and
/// top from its maximum one (canvas units).
struct IconPos {
    float left = 0, right = 0, top = 0, bottom = 0;
    IconPos() = default;
    IconPos(float left, float right, float top, float bottom)
        : left(left), right(right), top(top), bottom(bottom) {}
    /// "(top, bottom)".
    std::string ToString() const;
};

/// How far an iconed button pushes its icon while pressed (canvas units).
class IconedButtonParams : public engine::Component {
public:
    float horizontalOffset = 0.0f;
    float verticalOffset = 1.0f;
    /// The icon; the button's child named "Icon" when not set.
    engine::Ref<engine::GameObject> Icon;

    const char* TypeName() const override { return "IconedButtonParams"; }
    static void Describe(engine::TypeDescriptor<IconedButtonParams>& d);
};

/// Pushes the icon of its button down and aside while the button is held, so it looks pressed
/// in, and puts it back on release. Listens to the Button on its object.
class IconedButton : public engine::Component {
public:
    engine::Ref<IconedButtonParams> bParams;
    engine::Ref<engine::RectTransform> iconTr;
    IconPos defPos;

    void OnPress();
    void OnRelease();

    void Awake() override;
    void Start() override;
    const char* TypeName() const override { return "IconedButton"; }
    static void Describe(engine::TypeDescriptor<IconedButton>& d);

private:
    bool found = false;
};

}  // namespace game
