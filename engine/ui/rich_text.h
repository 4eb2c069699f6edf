#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

/// Simple colour markup in labels: <color=#rrggbb>...</color> (also #rgb, #rrggbbaa and the
/// names red, green, blue, white, black, yellow, orange, grey/gray, cyan, magenta), <b>, <i> and
/// <size=N>, nested. A tag that is not well formed, or a closing tag with nothing open, shows as
/// plain text; tags left open run to the end. Text is UTF-8 and passes through unchanged.
class RichText {
public:
    /// The runs of differently styled text, in order; base is the label's own colour (markup
    /// colours keep the base alpha multiplied in). baseSize resolves <size=N>.
    static std::vector<TextRun> Parse(std::string_view text, Color base, float baseSize = 14.0f);
    /// The text with the markup removed.
    static std::string Strip(std::string_view text);
    /// Reads "#rgb", "#rrggbb", "#rrggbbaa" or a colour name.
    static bool ParseColor(std::string_view spec, Color& out);
};

}  // namespace engine
