/*
 * Sets path and name together, a path without a slash being its own name.
 */
#include "engine/resources/asset.h"

namespace engine {

Asset::~Asset() = default;

void Asset::SetPath(std::string resourcePath) {
    path = std::move(resourcePath);
    size_t slash = path.find_last_of('/');
    name = slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace engine
