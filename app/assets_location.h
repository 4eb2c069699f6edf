#pragma once

#include <filesystem>
#include <string>

namespace app {

/// The installed assets folder that belongs to the program at exe: relativeToBin (for example
/// "../share/skirmish") from the program's folder, when that folder holds the scenes. Empty when it
/// does not, as for a program run from its build folder.
std::filesystem::path InstalledAssetsBeside(const std::filesystem::path& exe,
                                            const std::string& relativeToBin);

/// Where the authored data comes from when --assets names none: beside the running program when it
/// is installed, else the source tree the program was built from.
std::string DefaultAssetsDir();

}  // namespace app
