/*
 * Keeps enabled sprite components in a registry of their type and takes them out when they are
 * disabled or destroyed, so it holds no pointer to a dead one.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/reflect/component_registry.h"
#include "engine/render/render_registry.h"
#include "engine/render/sprite_codec.h"

namespace engine {

Vector2 SpriteRenderer::DrawSize() const {
    // Both sides must be positive: (2, 0) falls through to the picture's own size, where 200 x 100
    // pixels at 100 per unit give 2 x 1.
    if (size.x > 0 && size.y > 0) return size;
    if (sprite.found) return sprite.WorldSize();
    return {1, 1};
}

void SpriteRenderer::OnEnable() { RenderRegistry<SpriteRenderer>::Add(this); }
void SpriteRenderer::OnDisable() { RenderRegistry<SpriteRenderer>::Remove(this); }
SpriteRenderer::~SpriteRenderer() { RenderRegistry<SpriteRenderer>::Remove(this); }

void SpriteRenderer::Describe(TypeDescriptor<SpriteRenderer>& d) {
    d.Field("sprite", &SpriteRenderer::sprite);
    d.Field("color", &SpriteRenderer::color);
    d.Field("flipX", &SpriteRenderer::flipX);
    d.Field("flipY", &SpriteRenderer::flipY);
    d.Field("sortingOrder", &SpriteRenderer::sortingOrder);
    d.Field("size", &SpriteRenderer::size);
}

REGISTER_COMPONENT(SpriteRenderer);

}  // namespace engine
