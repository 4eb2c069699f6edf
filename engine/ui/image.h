#pragma once

#include "engine/reflect/reflect_fwd.h"
#include "engine/render/sprite_handle.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A picture (or a plain coloured box when it has no sprite) filling its rectangle. A Filled image
/// shows only fillAmount of itself: cut horizontally, vertically or as a clock sweep (health bars,
/// reload indicators).
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// Where the fill starts: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360
    /// 0 bottom, 1 right, 2 top, 3 left.

    SpriteHandle sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    /// Share shown, in [0, 1]; only a Filled image uses it.
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    /// Keeps the picture's proportions inside the rectangle.
    bool preserveAspect = false;

    void SetSprite(const std::string& path) { sprite = SpriteHandle::Load(path); }
    /// The local outline actually drawn (for tests): points in the element's own units with their
    /// picture coordinates, as triangles.
    void BuildShape(std::vector<Vector2>& points, std::vector<Vector2>& uvs) const;

    const char* TypeName() const override { return "Image"; }
    void Draw(UiDrawContext& ctx) override;
    static void Describe(TypeDescriptor<Image>& d);
};

}  // namespace engine
