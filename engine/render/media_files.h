#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Where sprite and sound files are found: resource paths are relative to this folder and carry
/// no extension ("Sprites/Tanks/hull" is <root>/Sprites/Tanks/hull.png).
class MediaFiles {
public:
    /// The assets folder; the build's assets/ unless changed (--assets).
    static const std::string& Root();
    static void SetRoot(std::string folder);
    /// The file of a resource path with the given extension (".png", ".wav").
    static std::string Resolve(std::string_view resourcePath, std::string_view extension);
};

}  // namespace engine
