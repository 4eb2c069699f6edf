#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

/// A sprite picture by its resource path ("Sprites/Tanks/hull" for assets/Sprites/Tanks/hull.png)
/// with the facts drawing needs: pixel size, pivot and pixels per world unit. Loading reads only
/// the PNG header, so it works headless; the SDL backend loads the pixels when it first draws.
/// An empty handle draws nothing; a handle whose file is missing draws a magenta box.
struct SpriteHandle {
    std::string path;
    int width = 0;   // pixels
    int height = 0;  // pixels
    /// The point of the picture that sits on the object's position, in fractions of its size.
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    bool found = false;

    bool IsEmpty() const { return path.empty(); }
    bool IsMissing() const { return !path.empty() && !found; }
    /// Size in world units at scale 1.
    Vector2 WorldSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
    bool operator==(const SpriteHandle& o) const { return path == o.path; }

    /// Looks the picture up (cached by path); a missing file gives a handle with found == false.
    static SpriteHandle Load(const std::string& path);
    /// Forgets the cached sizes (after the asset root changed, or in tests).
    static void ClearCache();
};

/// Reads width and height from a PNG file's header; false when it is not a readable PNG.
bool ReadPngSize(const std::string& file, int& width, int& height);

}  // namespace engine
