/*
 * Sizes an orthographic camera each frame so that a panel of given size fits the window.
 */
#include "game/ui_fx/menu_camera_fit.h"

#include <algorithm>

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"

namespace game {

void MenuCameraFit::Describe(engine::TypeDescriptor<MenuCameraFit>& d) {
    d.Field("panelWidth", &MenuCameraFit::panelWidth);
    d.Field("panelHeight", &MenuCameraFit::panelHeight);
}
REGISTER_COMPONENT(MenuCameraFit);

void MenuCameraFit::LateUpdate() {
    auto* camera = gameObject()->GetComponent<engine::Camera>();
    if (!camera) return;
    const float aspect = camera->aspect();
    if (aspect <= 0.0f) return;
    // The size is half the visible height. For 12.8 by 7.2, an aspect of 4:3 needs 3.6 for height
    // but 4.8 for width, so 4.8 is used.
    camera->orthographicSize = std::max(panelHeight * 0.5f, panelWidth * 0.5f / aspect);
}

}  // namespace game
