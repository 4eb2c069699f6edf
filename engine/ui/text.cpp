/*
 * Packs a label into one text draw command and lists the label's fields for reflection. The
 * rectangle's corners go through the transform and the context to the screen, the same mapping
 * yields a pixels-per-unit scale, and sizes given in canvas units are multiplied by it. The string
 * then becomes coloured runs, and the finished command joins the context's output list.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/reflect/component_registry.h"
#include "engine/render/draw_list.h"
#include "engine/render/text_style_names.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"

namespace engine {

void Text::Draw(UiDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    Color c = DrawColor();
    if (c.a <= 0.0f) return;
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Text;
    cmd.source = "Text " + gameObject()->Path();
    const Transform& t = gameObject()->transform;
    Rect r = rt->rect();
    Vector2 local[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    for (int i = 0; i < 4; ++i) cmd.text.corners[i] = ctx.toScreen(t.TransformPoint(local[i]));
    // Pixels per canvas unit along the element's height, whatever scales and cameras lie between.
    Vector2 a = ctx.toScreen(t.TransformPoint({0, 0})), b = ctx.toScreen(t.TransformPoint({0, 1}));
    // With two pixels per canvas unit, a fontSize of 14 becomes 28 pixels and an outlineWidth of
    // 1.5 becomes 3.
    float unit = Vector2::Distance(a, b);
    cmd.text.pixelSize = float(fontSize) * unit;
    cmd.text.outlinePixels = outlineWidth * unit;
    // Scaled by the label's alpha so the outline fades with the letters: an opaque outline on a
    // half-transparent label is drawn at 0.5.
    cmd.text.outlineColor = {outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * c.a};
    cmd.text.alignment = alignment;
    cmd.text.wrap = wrap;
    cmd.text.lineSpacing = lineSpacing;
    cmd.text.font = font;
    if (bestFit && !wrap) {
        // The floor stays between 1 and fontSize, even if minFontSize is set larger. At one pixel
        // per unit, size 40 with minimum 10 gives 10 and a readable size of 24; size 14 gives 8.4,
        // which is raised to the floor of 10.
        cmd.text.minPixelSize = float(std::max(1, std::min(minFontSize, fontSize))) * unit;
        cmd.text.readablePixelSize = std::max(cmd.text.minPixelSize, float(fontSize) * unit * kReadableShare);
    }
    bool bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    bool italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    if (richText) {
        cmd.text.runs = RichText::Parse(text, c, float(fontSize));
    } else {
        cmd.text.runs = {TextRun{text, c}};
    }
    for (auto& run : cmd.text.runs) {
        // Markup colours are tinted by the control state like the label's own colour.
        if (!(run.color == c))
            run.color = {run.color.r * tint.r, run.color.g * tint.g, run.color.b * tint.b, run.color.a};
        // Markup can add bold or italic to a run but cannot take away the label's own style.
        run.bold = run.bold || bold;
        run.italic = run.italic || italic;
    }
    ctx.out->push_back(std::move(cmd));
}

void Text::Describe(TypeDescriptor<Text>& d) {
    d.Base<Graphic>();
    d.Field("text", &Text::text);
    d.Field("font", &Text::font);
    d.Field("fontSize", &Text::fontSize);
    d.Field("fontStyle", &Text::fontStyle);
    d.Field("alignment", &Text::alignment);
    d.Field("richText", &Text::richText);
    d.Field("wrap", &Text::wrap);
    d.Field("lineSpacing", &Text::lineSpacing);
    d.Field("outlineColor", &Text::outlineColor);
    d.Field("outlineWidth", &Text::outlineWidth);
    d.Field("bestFit", &Text::bestFit);
    d.Field("minFontSize", &Text::minFontSize);
}

REGISTER_COMPONENT(Text);

}  // namespace engine
