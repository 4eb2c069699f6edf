#pragma once

#include <string>

#include "engine/resources/asset.h"

namespace engine {

/// A font (.ttf or .otf); the text renderer opens the file at the sizes it needs.
class Font : public Asset {
public:
    /// The file on disk.
    std::string file;
};

}  // namespace engine
