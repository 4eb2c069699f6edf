/*
 * Holds a table of pictures that is reached through the static Instance. Awake registers the table
 * if none is registered yet, and both OnDestroy and the destructor withdraw it, so Instance does
 * not outlive its object.
 */
#include "game/runtime/texture_flyweight.h"

#include "engine/core/log.h"
#include "engine/reflect/component_registry.h"
#include "engine/reflect/reflect.h"
#include "engine/render/sprite_codec.h"
#include "engine/scene/game_object.h"

namespace game {

TextureFlyweight* TextureFlyweight::Instance = nullptr;

void TextureFlyweight::Describe(engine::TypeDescriptor<TextureFlyweight>& d) {
    d.Field("textures", &TextureFlyweight::textures);
}
REGISTER_COMPONENT(TextureFlyweight);

TextureFlyweight::~TextureFlyweight() {
    // Only the registered table clears the pointer; a second one leaves the first in place.
    if (Instance == this) Instance = nullptr;
}

void TextureFlyweight::Awake() {
    if (!Instance) Instance = this;
}

void TextureFlyweight::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

engine::SpriteHandle TextureFlyweight::GetTexture(int TextureID) const {
    // With 3 pictures, 0 to 2 are valid, while -1 and 3 are logged.
    if (TextureID < 0 || size_t(TextureID) >= textures.size()) {
        engine::Debug::LogError(engine::Debug::Format("TextureFlyweight on '", gameObject()->name,
                                                      "': no texture ", TextureID, " (the table holds ",
                                                      textures.size(), ")"));
        return {};
    }
    return textures[size_t(TextureID)];
}

}  // namespace game
