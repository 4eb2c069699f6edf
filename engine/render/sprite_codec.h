#pragma once

// How sprite handles read from authored data: {"asset": "Sprites/..."}, optionally with "pivot" and
// "pixelsPerUnit". Include only in .cpp files that describe a sprite field (it pulls in reflect.h).

#include "engine/reflect/reflect.h"
#include "engine/render/sprite_handle.h"

namespace engine {

template <>
struct Codec<SpriteHandle> {
    static void Read(const Json& v, SpriteHandle& out, ReadContext& ctx);
    static Json Write(const SpriteHandle& v);
};

}  // namespace engine
