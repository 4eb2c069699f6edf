#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The program's command line.
struct Options {
    bool help = false;
    bool headless = false;
    int64_t frames = -1;  // -1: run until the window closes
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string scene;
    std::string list;  // unit kind whose content to print
    std::string assetsDir;
};

/// Parses argv; on a bad option returns nothing and fills error.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string UsageText();
