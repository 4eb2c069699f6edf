/*
 * Looks up TextureID in the live TextureFlyweight and writes the picture to the sprite renderer
 * and the interface image, whichever its object has.
 */
#include "game/runtime/texture_user.h"

#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "game/runtime/texture_flyweight.h"

namespace game {

void TextureUser::Describe(engine::TypeDescriptor<TextureUser>& d) {
    d.Field("TextureID", &TextureUser::TextureID);
}
REGISTER_COMPONENT(TextureUser);

// The table registers itself in Awake, so Start is late enough to find it.
void TextureUser::Start() { Apply(); }

void TextureUser::Apply() {
    TextureFlyweight* table = TextureFlyweight::Instance;
    // Without a table the empty handle is still written, replacing any earlier picture.
    engine::SpriteHandle picture = table ? table->GetTexture(TextureID) : engine::SpriteHandle{};
    if (auto* sr = gameObject()->GetComponent<engine::SpriteRenderer>()) sr->sprite = picture;
    if (auto* image = gameObject()->GetComponent<engine::Image>()) image->sprite = picture;
}

}  // namespace game
