#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Where sprite and sound files are found: the resource root (Resources::Root), so --assets moves
/// pictures and sounds with the rest. Resource paths carry no extension ("Sprites/Tanks/hull" is
/// <root>/Sprites/Tanks/hull.png).
class MediaFiles {
public:
    static const std::string& Root();
    /// Changes the resource root (and so empties the resource cache).
    static void SetRoot(std::string folder);
    /// The file of a resource path with the given extension (".png", ".wav").
    static std::string Resolve(std::string_view resourcePath, std::string_view extension);
};

}  // namespace engine
