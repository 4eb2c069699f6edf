#pragma once

#include "engine/core/math.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class Canvas;

/// The layout rectangle of an interface element, relative to its parent's rectangle: anchors in
/// parent fractions, a pivot in own fractions, and the pivot's offset from the anchors. Anchors
/// apart stretch the element with its parent, so layouts follow the window size. The layout
/// writes the element's transform.localPosition (in its parent's units); authors set
/// anchoredPosition, not the object position. A canvas root's rectangle is driven by its canvas.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    /// The pivot's offset from the anchor point (the anchors' box at the pivot's fractions).
    Vector2 anchoredPosition;
    /// Size minus the anchors' box size (the plain size when both anchors coincide).
    Vector2 sizeDelta{100.0f, 100.0f};

    /// The rectangle in own units, relative to the pivot.
    Rect rect() const;
    Vector2 size() const;
    /// Lower-left and upper-right corners relative to their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    /// Anchors at the parent's corners, no offsets: fills the parent.
    void Stretch();
    void SetSize(Vector2 size);
    /// Where the layout puts the pivot in the parent's space.
    Vector2 LayoutPosition() const;

    /// Lays out this element's chain from its canvas root down to it, so reads are current.
    void ApplyLayoutUpwards();
    /// Corners in world space (screen pixels for screen-space canvases): lower-left,
    /// lower-right, upper-right, upper-left.
    void GetWorldCorners(Vector2 out[4]);
    /// The pivot in world space (screen pixels for screen-space canvases).
    Vector2 GetPosition();
    /// Moves the element so its pivot lands on a world (screen-space: pixel) point.
    void SetPosition(Vector2 world);
    /// The screen point in this element's own units (relative to the pivot), seen through the
    /// canvas's camera; false when no camera sees it.
    bool ScreenToLocal(Vector2 screen, Vector2& local);
    bool ContainsScreenPoint(Vector2 screen);

    RectTransform* parentRect() const;
    /// The nearest canvas above (or on) this element; the root canvas when root is true.
    Canvas* GetCanvas(bool root = true) const;

    const char* TypeName() const override { return "RectTransform"; }
    static void Describe(TypeDescriptor<RectTransform>& d);
};

}  // namespace engine
