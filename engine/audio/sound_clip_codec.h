#pragma once

// Sounds in authored data: {"asset": "Sounds/..."} or a plain path. Include only in .cpp files.

#include "engine/audio/sound_clip.h"
#include "engine/reflect/reflect.h"

namespace engine {

template <>
struct Codec<SoundClip> {
    static void Read(const Json& v, SoundClip& out, ReadContext& ctx);
    static Json Write(const SoundClip& v);
};

}  // namespace engine
