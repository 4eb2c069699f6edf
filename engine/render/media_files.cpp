#include "engine/render/media_files.h"

#include "engine/resources/resources.h"

namespace engine {

const std::string& MediaFiles::Root() { return Resources::Root(); }

void MediaFiles::SetRoot(std::string folder) { Resources::SetRoot(folder); }

std::string MediaFiles::Resolve(std::string_view resourcePath, std::string_view extension) {
    std::string path = Root();
    if (!path.empty() && path.back() != '/') path += '/';
    path += resourcePath;
    // Authored paths carry no extension, but tolerate one that already names the file.
    if (path.size() < extension.size() ||
        path.compare(path.size() - extension.size(), extension.size(), extension) != 0)
        path += extension;
    return path;
}

}  // namespace engine
