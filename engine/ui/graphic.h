#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {

struct DrawCommand;
class RectTransform;

/// How an interface tree is turned into draw commands: a world point (screen pixels for
/// screen-space canvases) to a screen point.
struct UiDrawContext {
    std::function<Vector2(Vector2)> toScreen;
    std::vector<DrawCommand>* out = nullptr;
};

/// Base of everything an interface element draws (images, labels). Its colour is multiplied by
/// the alpha of the canvas groups above it and by a control's state tint.
class Graphic : public Component {
public:
    Color color = Color::White();
    /// Pointers hitting it stop here (and reach the control on it or above it).
    bool raycastTarget = true;
    /// The state tint a control applies (pressed, disabled); not authored.
    Color tint = Color::White();

    /// The colour drawn: colour times tint, alpha times the groups' alpha.
    Color DrawColor() const;
    RectTransform* rectTransform() const;
    /// Adds this element's draw commands.
    virtual void Draw(UiDrawContext& ctx) = 0;

    static void Describe(TypeDescriptor<Graphic>& d);
};

}  // namespace engine
