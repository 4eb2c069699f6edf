#pragma once

#include <string>

#include "engine/reflect/reflect_fwd.h"
#include "engine/render/sprite_handle.h"

namespace game {

/// One entry of the language button: a language and its flag.
struct LangImgGroup {
    /// A name for the editor only.
    std::string Name;
    /// "en", "de", "ua" or "bel".
    std::string LangCode;
    /// The flag.
    engine::SpriteHandle Img;

    static void Describe(engine::TypeDescriptor<LangImgGroup>& d);
};

}  // namespace game
