#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/render/text_style.h"
#include "engine/scene/component.h"

namespace engine {

/// Text standing in the battlefield (floating damage numbers), drawn by the cameras among the
/// sprites by sortingOrder. Supports the same colour markup as interface labels.
class TextMesh : public Component {
public:
    std::string text;
    Color color = Color::White();
    /// Line height in world units.
    float characterSize = 0.5f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    FontStyle fontStyle = FontStyle::Bold;
    Color outlineColor{0, 0, 0, 1};
    /// Outline thickness as a share of the line height; 0 draws none.
    float outlineWidth = 0.0f;
    bool richText = true;
    int sortingOrder = 100;
    /// Font file; empty uses the default font.
    std::string font;

    const char* TypeName() const override { return "TextMesh"; }
    void OnEnable() override;
    void OnDisable() override;
    ~TextMesh() override;
    static void Describe(TypeDescriptor<TextMesh>& d);
};

}  // namespace engine
