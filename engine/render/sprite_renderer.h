#pragma once

#include "engine/core/math.h"
#include "engine/reflect/reflect_fwd.h"
#include "engine/render/sprite_handle.h"
#include "engine/scene/component.h"

namespace engine {

/// Draws a sprite at its object's position, rotation and scale, tinted by a colour. Team colours
/// are tints of white and grey pictures. Higher sortingOrder draws on top.
class SpriteRenderer : public Component {
public:
    SpriteHandle sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
    /// Drawn size in world units at scale 1; (0, 0) uses the picture's own size.
    Vector2 size;

    /// The drawn size in world units at scale 1 (a missing picture counts as 1 x 1).
    Vector2 DrawSize() const;
    void SetSprite(const std::string& path) { sprite = SpriteHandle::Load(path); }

    const char* TypeName() const override { return "SpriteRenderer"; }
    void OnEnable() override;
    void OnDisable() override;
    ~SpriteRenderer() override;
    static void Describe(TypeDescriptor<SpriteRenderer>& d);
};

}  // namespace engine
