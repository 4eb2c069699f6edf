#pragma once

#include <string>

namespace engine {

/// A sound by its resource path ("Sounds/shot_tank" for assets/Sounds/shot_tank.wav) with its
/// length, read from the WAV header (so timing works headless). The device loads the samples.
struct SoundClip {
    std::string path;
    float length = 0.0f;  // seconds
    int frequency = 0;
    int channels = 0;
    bool found = false;

    bool IsEmpty() const { return path.empty(); }
    bool operator==(const SoundClip& o) const { return path == o.path; }

    /// Looks the sound up (cached by path); a missing or unreadable file gives found == false.
    static SoundClip Load(const std::string& path);
    static void ClearCache();
};

/// Reads the format and length of a PCM WAV file; false when it is not one.
bool ReadWavInfo(const std::string& file, float& seconds, int& frequency, int& channels);

}  // namespace engine
