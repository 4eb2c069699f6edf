#pragma once

#include <string>

#include "engine/resources/asset.h"

namespace engine {

/// A sound (.wav). The engine keeps where it is and what its header says; the audio backend
/// decodes it when it is first played.
class AudioClip : public Asset {
public:
    /// The file on disk.
    std::string file;
    /// Duration in seconds.
    float length = 0.0f;
    int channels = 0;
    /// Samples per second.
    int frequency = 0;

    /// Reads the format and duration from a RIFF/WAVE header; false with error filled otherwise.
    bool ReadHeader(const std::string& path, std::string& error);
};

}  // namespace engine
