/*
 * Flattens the live cameras, renderers and canvases into passes of draw commands whose coordinates
 * are already screen pixels. Build gathers what each camera shows into one list of WorldItem,
 * sorts it, and draws each entry by its kind into that camera's pass. Canvases go through
 * DrawCanvasTree, with a UiDrawContext supplying the point conversion and the command list to
 * fill. Passes are added in the order they must be painted, with the overlay last.
 */
#include "engine/render/frame_builder.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_registry.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"

namespace engine {
namespace {

// Warns once per path for the life of the process; without the set, a missing picture would log on
// each frame it is drawn.
void ReportMissing(const SpriteHandle& s) {
    static std::set<std::string> told;
    if (told.insert(s.path).second)
        Debug::LogWarning("Sprite not found: '" + s.path + "', drawn as a magenta box");
}

// A quad in a sprite's own units around its pivot, in picture coordinates.
void SpriteQuad(const SpriteRenderer& r, const Camera& cam, DrawCommand& cmd) {
    Vector2 size = r.DrawSize();
    Vector2 p = r.sprite.pivot;
    // The pivot is a fraction of the size and lands on the object's position: a 2 by 1 sprite with
    // pivot 0.5, 0.5 spans -1 to 1 across and -0.5 to 0.5 up.
    float x0 = -p.x * size.x, y0 = -p.y * size.y, x1 = x0 + size.x, y1 = y0 + size.y;
    const Transform& t = r.transform();
    Vector2 corners[4] = {cam.WorldToScreenPoint(t.TransformPoint({x0, y0})),
                          cam.WorldToScreenPoint(t.TransformPoint({x1, y0})),
                          cam.WorldToScreenPoint(t.TransformPoint({x1, y1})),
                          cam.WorldToScreenPoint(t.TransformPoint({x0, y1}))};
    // Flipping swaps picture coordinates and leaves the corners alone, so the outline stays put
    // even when the pivot is off centre. Picture v grows downwards, so an unflipped lower edge
    // takes v = 1.
    float u0 = r.flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
    float vTop = r.flipY ? 1.0f : 0.0f, vBottom = 1.0f - vTop;
    Vector2 uv[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    AppendQuad(cmd, corners, uv, r.color);
}

// Tests the square around the circle, not the circle itself, so it may keep something just outside
// the view but does not drop something inside it.
bool Overlaps(const Rect& view, Vector2 centre, float radius) {
    return centre.x + radius >= view.x && centre.x - radius <= view.x + view.width &&
           centre.y + radius >= view.y && centre.y - radius <= view.y + view.height;
}

void DrawTrail(const TrailRenderer& tr, const Camera& cam, std::vector<DrawCommand>& out) {
    std::vector<TrailRenderer::Point> pts = tr.Points();
    Vector2 head = tr.transform().GetPosition();
    // Joins the ribbon to the object's present position while it emits. The point goes into the
    // local copy only, so the trail's own record is unchanged.
    if (tr.emitting && (pts.empty() || !(pts.back().position == head))) pts.push_back({head, Time::time});
    // One point has no direction to widen, and a trail time of zero would divide by zero in the
    // age below.
    if (pts.size() < 2 || tr.time <= 0) return;
    DrawCommand cmd;
    cmd.source = "TrailRenderer " + tr.gameObject()->Path();
    size_t n = pts.size();
    std::vector<Vector2> left(n), right(n);
    std::vector<Color> colors(n);
    for (size_t i = 0; i < n; ++i) {
        // The direction at a point runs from its previous to its next neighbour, so adjoining
        // segments share one edge and leave no gap at bends. The two end points stand in for their
        // absent neighbour.
        Vector2 a = pts[i > 0 ? i - 1 : i].position, b = pts[i + 1 < n ? i + 1 : i].position;
        Vector2 dir = (b - a).Normalized();
        Vector2 side{-dir.y, dir.x};
        float age = float((Time::time - pts[i].born) / tr.time);
        float w = tr.WidthAt(age) / 2;
        left[i] = cam.WorldToScreenPoint(pts[i].position + side * w);
        right[i] = cam.WorldToScreenPoint(pts[i].position - side * w);
        colors[i] = tr.ColorAt(age);
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        DrawVertex a{left[i], {0, 0}, colors[i]}, b{right[i], {0, 1}, colors[i]};
        DrawVertex c{right[i + 1], {1, 1}, colors[i + 1]}, d{left[i + 1], {1, 0}, colors[i + 1]};
        cmd.vertices.insert(cmd.vertices.end(), {a, b, c, a, c, d});
    }
    out.push_back(std::move(cmd));
}

void DrawParticles(const ParticleSystem& ps, const Camera& cam, std::vector<DrawCommand>& out) {
    if (ps.Particles().empty()) return;
    DrawCommand cmd;
    cmd.source = "ParticleSystem " + ps.gameObject()->Path();
    cmd.texture = ps.sprite.path;
    cmd.missing = ps.sprite.IsMissing();
    if (cmd.missing) ReportMissing(ps.sprite);
    static const Vector2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (const auto& p : ps.Particles()) {
        float h = ps.SizeAt(p) / 2;
        Vector2 c[4];
        const Vector2 local[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
        for (int i = 0; i < 4; ++i) c[i] = cam.WorldToScreenPoint(p.position + local[i].Rotated(p.rotation));
        AppendQuad(cmd, c, uv, ps.ColorAt(p.age / p.lifetime));
    }
    out.push_back(std::move(cmd));
}

void DrawTextMesh(const TextMesh& tm, const Camera& cam, std::vector<DrawCommand>& out) {
    if (tm.text.empty()) return;
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Text;
    cmd.source = "TextMesh " + tm.gameObject()->Path();
    const Transform& t = tm.transform();
    // A tiny box at the anchor: the alignment places the text around the point.
    const float e = 0.001f;
    const Vector2 local[4] = {{-e, -e}, {e, -e}, {e, e}, {-e, e}};
    for (int i = 0; i < 4; ++i) cmd.text.corners[i] = cam.WorldToScreenPoint(t.TransformPoint(local[i]));
    float scale = std::fabs(t.GetLossyScale().y);
    cmd.text.pixelSize = tm.characterSize * scale * cam.PixelsPerUnit();
    cmd.text.alignment = tm.alignment;
    cmd.text.wrap = false;
    cmd.text.font = tm.font;
    cmd.text.outlineColor = tm.outlineColor;
    cmd.text.outlinePixels = tm.outlineWidth * cmd.text.pixelSize;
    bool bold = tm.fontStyle == FontStyle::Bold || tm.fontStyle == FontStyle::BoldAndItalic;
    cmd.text.runs =
        tm.richText ? RichText::Parse(tm.text, tm.color) : std::vector<TextRun>{TextRun{tm.text, tm.color}};
    for (auto& r : cmd.text.runs) r.bold = r.bold || bold;
    out.push_back(std::move(cmd));
}

// Draws an object's own graphics before its children, and siblings in order, so later ones cover
// earlier ones. An inactive object ends the walk for its whole subtree, while a disabled Graphic
// hides only itself.
void DrawTree(GameObject* o, UiDrawContext& ctx) {
    if (!o->IsActiveInHierarchy()) return;
    for (auto& c : o->Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->IsEnabled()) g->Draw(ctx);
    for (size_t i = 0; i < o->ChildCount(); ++i) DrawTree(o->GetChild(i), ctx);
}

// One sortable entry for five different types. The kind must match the type that item was stored
// from, because Build casts the untyped pointer back on kind alone.
struct WorldItem {
    int order;
    enum class Kind { Sprite, Trail, Particles, Text, Canvas } kind;
    void* item;
};

}  // namespace

void FrameBuilder::DrawCanvasTree(Canvas& canvas, UiDrawContext& ctx) {
    canvas.ApplyLayout();
    DrawTree(canvas.gameObject(), ctx);
}

RenderFrame FrameBuilder::Build() {
    RenderFrame frame;
    frame.width = Screen::width;
    frame.height = Screen::height;
    Rect full{0, 0, float(Screen::width), float(Screen::height)};
    // Clears the whole window, so areas outside the cameras' viewports come out black instead of
    // showing the last frame.
    frame.passes.push_back({full, true, Color::Black(), {}});

    Canvas::UpdateAll();
    std::vector<Canvas*> canvases = Canvas::RootCanvases();
    // Shared by the camera and overlay passes, with its out pointer moved each time. It passes
    // points through unchanged, so the canvases drawn with it must already be laid out in screen
    // pixels.
    UiDrawContext screenCtx;
    screenCtx.toScreen = [](Vector2 p) { return p; };

    for (Camera* cam : Camera::allCameras()) {
        RenderPass pass;
        pass.pixelRect = cam->pixelRect();
        if (pass.pixelRect.width <= 0 || pass.pixelRect.height <= 0) continue;
        pass.clear = cam->clearFlags == Camera::ClearFlags::SolidColor;
        pass.clearColor = cam->backgroundColor;
        Rect view = cam->WorldBounds();

        std::vector<WorldItem> items;
        for (SpriteRenderer* r : RenderRegistry<SpriteRenderer>::Items()) {
            if (!r->IsActiveAndEnabled() || r->sprite.IsEmpty()) continue;
            Vector2 s = r->DrawSize(), scale = r->transform().GetLossyScale();
            // Culling radius around the pivot. Half the diagonal would do for a centred pivot;
            // doubling it covers a pivot at a corner, where the far corner is a whole diagonal
            // away. A 3 by 4 sprite at scale 1 gets 5. Taking the larger scale axis keeps the
            // circle big enough however the object is turned.
            float radius = 0.5f * std::sqrt(s.x * s.x + s.y * s.y) *
                           std::max(std::fabs(scale.x), std::fabs(scale.y)) * 2;
            if (!Overlaps(view, r->transform().GetPosition(), radius)) continue;
            items.push_back({r->sortingOrder, WorldItem::Kind::Sprite, r});
        }
        if (QualitySettings::TrailsEnabled())
            for (TrailRenderer* t : RenderRegistry<TrailRenderer>::Items())
                if (t->IsActiveAndEnabled()) items.push_back({t->sortingOrder, WorldItem::Kind::Trail, t});
        for (ParticleSystem* p : RenderRegistry<ParticleSystem>::Items())
            if (p->IsActiveAndEnabled()) items.push_back({p->sortingOrder, WorldItem::Kind::Particles, p});
        for (TextMesh* t : RenderRegistry<TextMesh>::Items())
            if (t->IsActiveAndEnabled()) items.push_back({t->sortingOrder, WorldItem::Kind::Text, t});
        for (Canvas* c : canvases)
            if (c->renderMode == Canvas::RenderMode::WorldSpace &&
                (!c->worldCamera || c->worldCamera.Get() == cam))
                items.push_back({c->sortingOrder, WorldItem::Kind::Canvas, c});
        // Equal orders keep the order of gathering: sprites, then trails, particles, text and
        // canvases, so text covers a sprite of the same order.
        std::stable_sort(items.begin(), items.end(),
                         [](const WorldItem& a, const WorldItem& b) { return a.order < b.order; });

        UiDrawContext worldCtx;
        worldCtx.toScreen = [cam](Vector2 p) { return cam->WorldToScreenPoint(p); };
        // Points into the local pass, so this context must not be used after the pass is moved
        // into the frame.
        worldCtx.out = &pass.commands;
        for (const WorldItem& it : items) {
            switch (it.kind) {
                case WorldItem::Kind::Sprite: {
                    auto* r = static_cast<SpriteRenderer*>(it.item);
                    DrawCommand cmd;
                    cmd.texture = r->sprite.path;
                    cmd.missing = r->sprite.IsMissing();
                    if (cmd.missing) ReportMissing(r->sprite);
                    cmd.source = "SpriteRenderer " + r->gameObject()->Path();
                    SpriteQuad(*r, *cam, cmd);
                    pass.commands.push_back(std::move(cmd));
                    break;
                }
                case WorldItem::Kind::Trail:
                    DrawTrail(*static_cast<TrailRenderer*>(it.item), *cam, pass.commands);
                    break;
                case WorldItem::Kind::Particles:
                    DrawParticles(*static_cast<ParticleSystem*>(it.item), *cam, pass.commands);
                    break;
                case WorldItem::Kind::Text:
                    DrawTextMesh(*static_cast<TextMesh*>(it.item), *cam, pass.commands);
                    break;
                case WorldItem::Kind::Canvas:
                    DrawCanvasTree(*static_cast<Canvas*>(it.item), worldCtx);
                    break;
            }
        }
        screenCtx.out = &pass.commands;
        for (Canvas* c : canvases)
            if (c->renderMode == Canvas::RenderMode::ScreenSpaceCamera && c->worldCamera.Get() == cam)
                DrawCanvasTree(*c, screenCtx);
        frame.passes.push_back(std::move(pass));
    }

    RenderPass overlay{full, false, Color::Clear(), {}};
    screenCtx.out = &overlay.commands;
    for (Canvas* c : canvases) {
        // A camera-space canvas with no camera matches none in the loop above, so it is drawn in
        // the overlay instead.
        bool cameraless = c->renderMode == Canvas::RenderMode::ScreenSpaceCamera && !c->worldCamera;
        if (c->renderMode == Canvas::RenderMode::ScreenSpaceOverlay || cameraless)
            DrawCanvasTree(*c, screenCtx);
    }
    frame.passes.push_back(std::move(overlay));
    return frame;
}

}  // namespace engine
