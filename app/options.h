#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The program's command line.
struct Options {
    bool help = false;
    bool headless = false;
    int64_t frames = -1;  // -1: run until the window closes (or the battle ends when simulating)
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string assetsDir;
    std::string scene;
    std::string list;  // unit kind whose content to print
    /// Seconds added to the clock the game reads (chest timers, the daily prize); for testing.
    int64_t clockOffset = 0;
    /// Headless: collect the due daily prize and open a ready chest after the frames.
    bool collect = false;
    /// Interface language for this run ("en", "de", "ua", "bel"); empty: the saved one.
    std::string language;

    // A battle fought by computer drivers, as fast as the machine allows.
    bool simulate = false;
    std::string kind = "tanks";
    std::string mode = "battle";
    std::optional<int> level;
    int players = 1;
    double maxSeconds = 1800.0;
    /// --seeds A..B: one battle per seed, in one process; empty: one battle with --seed.
    std::optional<uint64_t> firstSeed, lastSeed;
    /// The seats' unit (a definition's file name); empty: the best card the save owns.
    std::string unit;
    /// The map to fight on; empty: the saved progress's.
    std::string map;
    /// Card level the seats' unit is fought at, and the player level (which cards the computer
    /// sides draw from); empty: the save's own.
    std::optional<int> cardLevel, playerLevel;

    // Offscreen picture of one battle frame.
    std::string screenshot;
    double afterSeconds = 5.0;

    bool touch = false;
    /// Computer drivers in the players' seats of a windowed run.
    bool autopilot = false;
    /// Each human seat's controls, "keyboard,arrows" style: touch, keyboard, arrows or gamepad.
    std::vector<std::string> controls;
    std::string revive;  // "" or "gems"
    /// How the stand-in advertisements end: "" (as the player chooses), "ok", "fail" or "skip".
    std::string ads;
    /// Custom-battle sides, "MM/M:EEH": blue waves, a colon, red waves; E, M, H per unit.
    std::string forces;
};

/// Bounds of the numeric options: past them a run would overflow its counters or never end.
constexpr int64_t kMaxFrames = 10000000;
constexpr int64_t kMaxLevel = 10000;
constexpr double kMaxSeconds = 100000.0;
/// Units a custom battle side may have at most (each letter of --forces is one).
constexpr int64_t kMaxUnitsASide = 250;
/// Battles one --seeds run may fight.
constexpr uint64_t kMaxSeedRange = 1000000;
/// Card and player levels a simulated seat may be given.
constexpr int64_t kMaxSeatLevel = 1000;

/// Exit codes of the program, as --help lists them.
enum ExitCode : int {
    kExitEnded = 0,
    kExitFailed = 1,
    kExitBadOptions = 2,
    kExitTimeRanOut = 3,
    kExitNotFought = 4,
    kExitBrokenData = 5,
    kExitDataInUse = 6,
};

/// Parses argv; on a bad option returns nothing and fills error.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string UsageText();
