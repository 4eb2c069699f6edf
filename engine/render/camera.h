#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {

/// An orthographic camera looking down on the battlefield from its object's position. Its
/// viewport is a rectangle in screen fractions (origin bottom-left), so two cameras can split the
/// screen. Screen points are pixels with the origin at the bottom-left, y up.
class Camera : public Component {
public:
    enum class ClearFlags { SolidColor, Nothing };

    /// Half the visible height in world units.
    float orthographicSize = 5.0f;
    /// Viewport in screen fractions: x, y of the lower-left corner, width, height.
    Rect rect{0, 0, 1, 1};
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    /// Cameras draw in increasing depth; the deepest is on top.
    float depth = 0.0f;
    ClearFlags clearFlags = ClearFlags::SolidColor;

    /// Width over height of the view: the viewport's pixel aspect unless set.
    float aspect() const;
    void SetAspect(float value) { aspectOverride = value; }
    void ResetAspect() { aspectOverride = 0.0f; }

    /// The viewport in screen pixels (clamped to the screen).
    Rect pixelRect() const;
    Vector2 ScreenToWorldPoint(Vector2 screen) const;
    Vector2 WorldToScreenPoint(Vector2 world) const;
    Vector2 ViewportToWorldPoint(Vector2 viewport) const;
    Vector2 WorldToViewportPoint(Vector2 world) const;
    /// The visible world rectangle (its bounding box when the camera is turned).
    Rect WorldBounds() const;
    bool ContainsScreenPoint(Vector2 screen) const { return pixelRect().Contains(screen); }
    /// Screen pixels per world unit.
    float PixelsPerUnit() const;

    /// The camera tagged "MainCamera", else the first enabled one; nullptr when none is live.
    static Camera* main();
    /// Every enabled camera on an active object, by increasing depth (stable).
    static std::vector<Camera*> allCameras();
    /// The topmost camera whose viewport holds the screen point, or nullptr.
    static Camera* AtScreenPoint(Vector2 screen);

    const char* TypeName() const override { return "Camera"; }
    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;
    static void Describe(TypeDescriptor<Camera>& d);

private:
    float aspectOverride = 0.0f;
};

}  // namespace engine
