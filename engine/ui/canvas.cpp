/*
 * Sizes and places interface trees. UpdateAll takes the enabled root canvases in sorting order;
 * each one fits its own rectangle to the screen or camera area, then positions its descendants
 * from the top down. Scale, root size and root transform all derive from pixelRect and
 * EffectiveScale, so they agree with each other. Canvases enter and leave the registry as they are
 * enabled and disabled.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/render/camera.h"
#include "engine/render/render_registry.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

ENGINE_ENUM_NAMES(engine::Canvas::RenderMode, "ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace");

namespace engine {
namespace {
// Places each child before descending into it, so parents are settled first. A child without a
// parent rectangle keeps its position, but its own children are still visited.
void LayOut(GameObject* o) {
    for (auto& child : o->Children()) {
        GameObject* c = child.get();
        if (RectTransform* r = c->GetComponent<RectTransform>(); r && r->parentRect())
            c->transform.localPosition = r->LayoutPosition();
        LayOut(c);
    }
}
}  // namespace

bool Canvas::isRootCanvas() const {
    for (GameObject* o = gameObject()->GetParent(); o; o = o->GetParent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Does not stop at the first canvas found: the last one met on the way up is the topmost.
    for (GameObject* o = gameObject()->GetParent(); o; o = o->GetParent())
        if (Canvas* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

bool Canvas::IsScreenSpace() const { return renderMode != RenderMode::WorldSpace; }

Rect Canvas::pixelRect() const {
    // A camera canvas with no camera falls through to the whole screen.
    if (renderMode == RenderMode::ScreenSpaceCamera)
        if (Camera* cam = worldCamera.Get()) return cam->pixelRect();
    return {0, 0, float(Screen::width), float(Screen::height)};
}

float Canvas::EffectiveScale() const {
    if (!IsScreenSpace()) return 1.0f;
    if (referenceResolution.x > 0 && referenceResolution.y > 0) {
        Rect p = pixelRect();
        // An empty area would send the logarithms below to minus infinity.
        if (p.width <= 0 || p.height <= 0) return 1.0f;
        // Blend in log space, so halfway between width and height scales evenly.
        float lw = std::log2(p.width / referenceResolution.x);
        float lh = std::log2(p.height / referenceResolution.y);
        float m = Mathf::Clamp01(matchWidthOrHeight);
        // With a 500 by 500 reference on a 2000 by 500 area, lw is 2 and lh is 0; a match of 0.5
        // gives 2 to the power 1, a scale of 2.
        return std::exp2(lw + (lh - lw) * m);
    }
    return scaleFactor > 0 ? scaleFactor : 1.0f;
}

Camera* Canvas::EventCamera() const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    return worldCamera.Get();
}

Vector2 Canvas::RootSize(const RectTransform& root) const {
    if (!IsScreenSpace()) return root.sizeDelta;
    Rect p = pixelRect();
    float s = EffectiveScale();
    // A 2000 by 500 area at scale 2 is 1000 by 250 canvas units.
    return {p.width / s, p.height / s};
}

void Canvas::DriveRoot(RectTransform& root) {
    if (!IsScreenSpace()) return;
    Rect p = pixelRect();
    float s = EffectiveScale();
    Transform& t = root.gameObject()->transform;
    Vector2 parentScale = t.parent() ? t.parent()->GetLossyScale() : Vector2{1, 1};
    // Divides out the parent's scale so the world scale comes out as s; a zero parent scale cannot
    // be divided out, so s is used as it is.
    t.localScale = {parentScale.x != 0 ? s / parentScale.x : s, parentScale.y != 0 ? s / parentScale.y : s};
    t.SetRotation(0.0f);
    // The transform sits at the pivot, not at a corner: for an area starting at 0 and 2000 wide, a
    // pivot of 0.5 puts x at 1000.
    t.SetPosition({p.x + root.pivot.x * p.width, p.y + root.pivot.y * p.height});
}

void Canvas::ApplyLayout() {
    if (RectTransform* r = gameObject()->GetComponent<RectTransform>(); r && !r->parentRect()) DriveRoot(*r);
    LayOut(gameObject());
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : RenderRegistry<Canvas>::Items())
        if (c->IsActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    // Stable, so canvases with equal sortingOrder keep their registry order from frame to frame.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void Canvas::UpdateAll() {
    for (Canvas* c : RootCanvases()) c->ApplyLayout();
}

void Canvas::OnEnable() { RenderRegistry<Canvas>::Add(this); }
void Canvas::OnDisable() { RenderRegistry<Canvas>::Remove(this); }
Canvas::~Canvas() { RenderRegistry<Canvas>::Remove(this); }

void Canvas::Describe(TypeDescriptor<Canvas>& d) {
    d.Field("renderMode", &Canvas::renderMode);
    d.Field("worldCamera", &Canvas::worldCamera);
    d.Field("sortingOrder", &Canvas::sortingOrder);
    d.Field("referenceResolution", &Canvas::referenceResolution);
    d.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    d.Field("scaleFactor", &Canvas::scaleFactor);
}

REGISTER_COMPONENT(Canvas);

}  // namespace engine
