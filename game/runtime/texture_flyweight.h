#pragma once

#include <vector>

#include "engine/reflect/reflect_fwd.h"
#include "engine/render/sprite_handle.h"
#include "engine/scene/component.h"

namespace game {

/// One table of pictures that many objects of a screen share by index (card icons, coins), so a
/// row of cards holds each picture once, however many cards show it.
class TextureFlyweight : public engine::Component {
public:
    /// The live table, or nullptr; the first one made wins.
    static TextureFlyweight* Instance;
    /// Authored pictures; indices are the users' TextureID.
    std::vector<engine::SpriteHandle> textures;

    /// The picture at an index; an index outside the table is an authoring fault, logged with the
    /// object's name, and answers an empty picture.
    engine::SpriteHandle GetTexture(int TextureID) const;

    ~TextureFlyweight() override;
    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "TextureFlyweight"; }
    static void Describe(engine::TypeDescriptor<TextureFlyweight>& d);
};

}  // namespace game
