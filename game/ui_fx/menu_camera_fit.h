#pragma once

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace game {

/// Keeps a menu panel whole on any window: the camera shows at least the panel's height and its
/// width, so a narrower window sees more above and below instead of cutting the sides.
class MenuCameraFit : public engine::Component {
public:
    /// The panel's size in world units.
    float panelWidth = 12.8f;
    float panelHeight = 7.2f;

    void LateUpdate() override;
    void Start() override { LateUpdate(); }
    const char* TypeName() const override { return "MenuCameraFit"; }
    static void Describe(engine::TypeDescriptor<MenuCameraFit>& d);
};

}  // namespace game
