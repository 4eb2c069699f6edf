#pragma once

#include "engine/reflect/reflect_fwd.h"
#include "engine/scene/component.h"

namespace game {

/// Takes its picture from the shared table by index before its first frame: the sprite renderer
/// or interface image on its object shows TextureFlyweight's picture TextureID, or nothing when
/// there is no table.
class TextureUser : public engine::Component {
public:
    /// Index into the table (authored).
    int TextureID = 0;

    /// Shows the table's picture now (a card that changes its icon calls it again).
    void Apply();

    void Start() override;
    const char* TypeName() const override { return "TextureUser"; }
    static void Describe(engine::TypeDescriptor<TextureUser>& d);
};

}  // namespace game
