#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

class Sprite;

/// A sprite picture by its resource path ("Sprites/Tanks/hull" for assets/Sprites/Tanks/hull.png)
/// with the facts drawing needs: pixel size, pivot and pixels per world unit, taken from the
/// resources' Sprite asset (which reads only the PNG header, so it works headless); the SDL
/// backend loads the pixels when it first draws. An empty handle draws nothing; a handle whose
/// file is missing draws a magenta box.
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

    /// Looks the picture up through Resources, quietly (drawing logs a missing one once); a
    /// missing file gives a handle with found == false. The answer is the cached handle, valid
    /// until the cache is cleared: copy it (assigning it over a handle reuses that one's room).
    static const SpriteHandle& Load(const std::string& path);
    /// The handle of a loaded Sprite asset.
    static SpriteHandle From(const Sprite& sprite);
    /// Forgets the cached handles (the resource root changes clear them too).
    static void ClearCache();
};

}  // namespace engine
