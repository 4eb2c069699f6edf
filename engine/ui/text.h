#pragma once

#include <string>

#include "engine/reflect/reflect_fwd.h"
#include "engine/render/text_style.h"
#include "engine/ui/graphic.h"

namespace engine {

/// An interface label: UTF-8 text with colour markup (see RichText), laid out in its rectangle.
class Text : public Graphic {
public:
    Text() { color = {0.196f, 0.196f, 0.196f, 1.0f}; }

    std::string text;
    /// Font file; empty uses the default font (DejaVu Sans).
    std::string font;
    /// Line height in canvas units.
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    /// Breaks lines at spaces to fit the width; otherwise lines run over.
    bool wrap = true;
    float lineSpacing = 1.0f;
    Color outlineColor{0, 0, 0, 1};
    /// Outline thickness in canvas units; 0 draws none.
    float outlineWidth = 0.0f;
    /// Text too wide or tall for the rectangle is drawn smaller (a translated label may be longer
    /// than the one it was laid out for): down to kReadableShare of fontSize on one line, then on
    /// two or more lines, and only then further down to minFontSize. Unwrapped text only.
    bool bestFit = false;
    int minFontSize = 10;
    /// The share of its size a fitted label keeps before it breaks onto more lines.
    static constexpr float kReadableShare = 0.6f;

    const char* TypeName() const override { return "Text"; }
    void Draw(UiDrawContext& ctx) override;
    static void Describe(TypeDescriptor<Text>& d);
};

}  // namespace engine
