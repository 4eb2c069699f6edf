#pragma once

// The loader's own pieces shared by its source files; not for game code.

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/resources.h"

namespace engine::resources_internal {

/// One file as loaded: the asset, or the lines saying why it could not be.
struct Loaded {
    std::shared_ptr<Asset> asset;
    std::vector<std::string> errors;
    /// A JSON file that is not an asset at all (a plain list); folder scans pass it over.
    bool notAsset = false;
};

/// "a//b/" becomes "a/b"; false for paths that try to leave the root.
bool NormalizePath(const std::string& path, std::string& out, std::string& error);
/// The cached load of one file under the root (path with extension).
const Loaded& LoadFile(const std::string& relativeFile);
/// Files of known kinds in a folder under the root, ordered by folder, then name, then extension.
std::vector<std::string> ListFiles(const std::string& folder, bool recursive);
/// Walks the root once for the shared listing (see Resources::SharedListing).
void TakeListing();
/// While set, every reported error is also added here.
void CollectInto(std::vector<LoadError>* collector);

}  // namespace engine::resources_internal
