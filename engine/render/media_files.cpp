#include "engine/render/media_files.h"

#ifndef SKIRMISH_ASSETS_DIR
#define SKIRMISH_ASSETS_DIR "assets"
#endif

namespace engine {
namespace {
std::string& root() {
    static std::string r = SKIRMISH_ASSETS_DIR;
    return r;
}
}  // namespace

const std::string& MediaFiles::Root() { return root(); }

void MediaFiles::SetRoot(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    root() = std::move(folder);
}

std::string MediaFiles::Resolve(std::string_view resourcePath, std::string_view extension) {
    std::string path = root();
    path += '/';
    path += resourcePath;
    // Authored paths carry no extension, but tolerate one that already names the file.
    if (path.size() < extension.size() || path.compare(path.size() - extension.size(), extension.size(), extension) != 0)
        path += extension;
    return path;
}

}  // namespace engine
