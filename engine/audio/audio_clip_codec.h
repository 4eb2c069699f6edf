#pragma once

// Sounds in authored data: {"asset": "Sounds/..."} or a plain path. Include only in .cpp files.

#include "engine/audio/audio_clip.h"
#include "engine/reflect/reflect.h"

namespace engine {

template <>
struct Codec<AudioClip> {
    static void Read(const Json& v, AudioClip& out, ReadContext& ctx);
    static Json Write(const AudioClip& v);
};

}  // namespace engine
