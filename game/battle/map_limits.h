#pragma once

#include <string>

namespace engine {
class Template;
}

namespace game {

/// How big an authored map may be. Past this a battle takes seconds to start, hundreds of
/// megabytes and most of each frame (the shipped maps hold under a hundred objects).
constexpr int kMaxMapObjects = 2000;

/// True when the map's object tree, templates it names included, holds at most kMaxMapObjects
/// objects; otherwise problem names the file and the count.
bool MapWithinLimits(const engine::Template& map, std::string* problem = nullptr);

}  // namespace game
