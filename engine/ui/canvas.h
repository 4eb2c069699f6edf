#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class RectTransform;

/// The root of an interface tree. A screen-space canvas covers the screen (overlay) or one
/// camera's viewport (a split-screen view's interface) and its units are screen pixels over the
/// scale factor; a world-space canvas is a rectangle in the battlefield or the sliding menus,
/// placed by its object's transform. Drawing order inside a canvas is the hierarchy order: later
/// siblings draw on top.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// The camera of a ScreenSpaceCamera canvas, and the one that sees a world-space canvas for
    /// pointer input (any camera when unset).
    Ref<Camera> worldCamera;
    /// Among canvases of the same kind, higher draws on top and gets pointers first.
    int sortingOrder = 0;
    /// Screen-space scaling: with a reference resolution the canvas keeps its proportions on any
    /// screen, matching width (0) or height (1) or between; without, scaleFactor applies.
    Vector2 referenceResolution;
    float matchWidthOrHeight = 0.5f;
    float scaleFactor = 1.0f;

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    /// Screen pixels per canvas unit (screen-space canvases).
    float EffectiveScale() const;
    /// The screen area a screen-space canvas covers, in pixels.
    Rect pixelRect() const;
    bool IsScreenSpace() const;
    /// The camera through which pointers reach this canvas (nullptr for overlays).
    Camera* EventCamera() const;

    /// Lays out this canvas's tree from its rectangle down.
    void ApplyLayout();
    /// Lays out every root canvas (before routing pointers and before drawing).
    static void UpdateAll();
    /// The enabled root canvases on active objects, by sortingOrder (stable).
    static std::vector<Canvas*> RootCanvases();

    const char* TypeName() const override { return "Canvas"; }
    void OnEnable() override;
    void OnDisable() override;
    ~Canvas() override;
    static void Describe(TypeDescriptor<Canvas>& d);

    // Used by RectTransform: drives the root's transform and answers the root's rectangle size.
    void DriveRoot(RectTransform& root);
    Vector2 RootSize(const RectTransform& root) const;
};

}  // namespace engine
