#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/text_style.h"

namespace engine {

/// One corner of a drawn triangle: a screen point (pixels, origin bottom-left, y up), the
/// picture coordinate (0..1, origin top-left as in the file) and a colour multiplied in.
struct DrawVertex {
    Vector2 position;
    Vector2 uv;
    Color color = Color::White();
    bool operator==(const DrawVertex&) const = default;
};

/// A stretch of text in one colour and style, from colour markup.
struct TextRun {
    std::string text;  // UTF-8
    Color color = Color::White();
    bool bold = false;
    bool italic = false;
    float sizeScale = 1.0f;  // from <size=N>: N over the label's font size
    bool operator==(const TextRun&) const = default;
};

/// Text to lay out inside a box. The box's corners are screen points; the text is laid out
/// along the box's bottom edge direction, so turned labels turn their text.
struct TextBlock {
    std::vector<TextRun> runs;
    Vector2 corners[4];       // lower-left, lower-right, upper-right, upper-left
    float pixelSize = 14.0f;  // line height of the font in screen pixels
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
    std::string font;  // empty: the default font
    Color outlineColor{0, 0, 0, 1};
    float outlinePixels = 0.0f;  // 0: no outline
    /// Lines that do not fit the box shrink the text down to this line height; 0: never shrinks.
    float minPixelSize = 0.0f;
    /// Below this line height a shrinking block breaks onto more lines first (a translated label
    /// stays readable); 0: it only shrinks.
    float readablePixelSize = 0.0f;
    bool operator==(const TextBlock&) const = default;
};

/// One thing to draw: textured (or plain) triangles, or a block of text.
struct DrawCommand {
    enum class Kind { Triangles, Text };
    Kind kind = Kind::Triangles;
    /// Resource path of the picture ("" draws plain colour).
    std::string texture;
    /// The picture's file is missing: draw the triangles in magenta.
    bool missing = false;
    std::vector<DrawVertex> vertices;  // three per triangle
    TextBlock text;
    /// What drew it, for logs and tests ("SpriteRenderer Tank/Hull").
    std::string source;
    bool operator==(const DrawCommand&) const = default;
};

/// A camera's view (or the screen overlay): the area drawn into, how it is cleared and what is
/// drawn, back to front.
struct RenderPass {
    Rect pixelRect;  // screen pixels, origin bottom-left
    bool clear = false;
    Color clearColor;
    std::vector<DrawCommand> commands;
    bool operator==(const RenderPass&) const = default;
};

/// A whole frame: the passes in drawing order.
struct RenderFrame {
    int width = 0, height = 0;
    std::vector<RenderPass> passes;
    /// The same frame: every pass and command alike (a window need not draw it again).
    bool operator==(const RenderFrame&) const = default;
};

/// Adds a quad (four screen corners, lower-left first, counter-clockwise) as two triangles.
void AppendQuad(DrawCommand& cmd, const Vector2 corners[4], const Vector2 uvs[4], Color color);

}  // namespace engine
