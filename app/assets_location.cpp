#include "app/assets_location.h"

#include <system_error>

#include "engine/resources/resources.h"

#ifndef SKIRMISH_INSTALLED_ASSETS
#define SKIRMISH_INSTALLED_ASSETS "../share/skirmish"
#endif

namespace app {
namespace fs = std::filesystem;

fs::path InstalledAssetsBeside(const fs::path& exe, const std::string& relativeToBin) {
    if (exe.empty()) return {};
    std::error_code ec;
    fs::path candidate = (exe.parent_path() / relativeToBin).lexically_normal();
    // The scenes folder tells an installed copy from any other folder of that name.
    if (!fs::is_directory(candidate / "scenes", ec)) return {};
    return candidate;
}

std::string DefaultAssetsDir() {
    std::error_code ec;
    // The kernel's own link, so a program started through a symbolic link or from any folder
    // still finds the files installed beside it.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path installed = InstalledAssetsBeside(exe, SKIRMISH_INSTALLED_ASSETS);
        if (!installed.empty()) return installed.string();
    }
    return engine::Resources::DefaultRoot();
}

}  // namespace app
