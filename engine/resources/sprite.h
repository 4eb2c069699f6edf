#pragma once

#include <string>

#include "engine/resources/asset.h"

namespace engine {

/// A picture (.png). The engine keeps only where it is and its size, read from the file header;
/// the renderer decodes the pixels when it first draws it.
class Sprite : public Asset {
public:
    /// The file on disk.
    std::string file;
    /// Size in pixels.
    int width = 0;
    int height = 0;
    /// Pixels per world unit; a 100-pixel-wide sprite is one world unit wide.
    float pixelsPerUnit = 100.0f;

    /// Reads the size from a PNG header; false with error filled when the file is no PNG.
    bool ReadHeader(const std::string& path, std::string& error);
};

}  // namespace engine
