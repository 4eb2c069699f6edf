/*
 * Turns the command line into a checked Options value, or into one line of error text at the first
 * thing that does not fit. ParseOptions walks the arguments once; each branch fetches its value,
 * hands it to a small parser or word list, applies the bounds from options.h and stores the
 * result. Rules that tie several options together run after the walk. Nothing here touches files
 * or the engine, so main can refuse a bad command line before it sets anything up. UsageText is
 * the hand-written counterpart and must agree with the branches and bounds.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Succeeds only if the whole text is one number: "12x" stops short of the end, and an empty text
// or one too big for 64 bits sets ec. A leading minus is read, a plus or a space is not, so
// callers that want no negatives check for them. On failure out keeps its former value.
bool ParseInt(const std::string& text, int64_t& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

// Plain decimal only, as ParseInt: no leading space or sign, no hex, nothing after the number.
bool ParseDouble(const std::string& text, double& out) {
    // from_chars ignores the locale, so the decimal mark is a point everywhere. It also reads an
    // exponent: "1e3" gives 1000.
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars accepts "inf" and "nan" too. A NaN would pass the callers' range checks, since
    // both d <= 0 and d > kMaxSeconds are false for it, so it has to be stopped here.
    return ec == std::errc() && p == text.data() + text.size() && std::isfinite(out);
}

/// An argument as error lines quote it: its first 80 characters, so a huge one stays one line.
std::string Quoted(const std::string& text) {
    // At exactly 80 the text is quoted whole; at 81 the first 80 are shown, followed by "...' (81
    // characters)". The count is in bytes, so a letter outside ASCII counts more than once.
    constexpr size_t kShown = 80;
    if (text.size() <= kShown) return "'" + text + "'";
    return "'" + text.substr(0, kShown) + "...' (" + std::to_string(text.size()) + " characters)";
}

// The match is exact and case-sensitive: "Tanks" is not "tanks".
bool OneOf(const std::string& v, std::initializer_list<const char*> allowed) {
    for (const char* a : allowed)
        if (v == a) return true;
    return false;
}

/// Two sides split by one colon; each a non-empty list of waves of E, M and H split by '/'.
bool ValidForces(const std::string& v) {
    size_t colon = v.find(':');
    // A second colon is refused here, so the two substrings below are the whole of the two sides.
    if (colon == std::string::npos || v.find(':', colon + 1) != std::string::npos) return false;
    for (const std::string& side : {v.substr(0, colon), v.substr(colon + 1)}) {
        // A slash at either end or two in a row would mean a wave with no units. "MM/M:EEH"
        // passes; "MM//M:E", "/M:E" and ":E" do not.
        if (side.empty() || side.front() == '/' || side.back() == '/' || side.find("//") != std::string::npos)
            return false;
        for (char c : side)
            if (c != 'E' && c != 'M' && c != 'H' && c != '/') return false;
    }
    return true;
}

/// The units of the larger side of valid forces.
int64_t LargestSide(const std::string& v) {
    // Relies on ValidForces having passed: with no colon every letter would count as blue. For
    // "H/H:EEE" the colon is at 3, so blue is 2, red is 3 and the result is 3.
    size_t colon = v.find(':');
    int64_t blue = 0, red = 0;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] != '/' && v[i] != ':') ++(i < colon ? blue : red);
    return std::max(blue, red);
}

/// "A..B" with whole numbers A <= B, at most kMaxSeedRange apart.
bool ParseSeedRange(const std::string& text, uint64_t& first, uint64_t& last) {
    // Splits at the first "..", so "1...5" leaves ".5" as the second number, which ParseInt
    // refuses.
    size_t dots = text.find("..");
    if (dots == std::string::npos) return false;
    int64_t a = 0, b = 0;
    if (!ParseInt(text.substr(0, dots), a) || !ParseInt(text.substr(dots + 2), b)) return false;
    // The range includes both ends, hence >= on the difference: 0..999999 is a million seeds and
    // passes, 0..1000000 is one too many. Testing a < 0 and b < a first keeps the subtraction from
    // overflowing and the cast from seeing a negative number.
    if (a < 0 || b < a || uint64_t(b - a) >= kMaxSeedRange) return false;
    // The outputs are written only on success. Both ends fit a signed 64-bit number, so the batch
    // loop's ++seed can step past the last one without wrapping.
    first = uint64_t(a);
    last = uint64_t(b);
    return true;
}

}  // namespace

// The limits, defaults and exit codes are typed out by hand, here and in the error texts below. A
// change to a constant or default in options.h has to be repeated in both places.
std::string UsageText() {
    return "Usage: skirmish [options]\n"
           "  --help              show this help and exit\n"
           "  --headless          run with no window and no audio device\n"
           "  --frames N          step N frames (at most 10000000), then exit (headless runs step a\n"
           "                      fixed 0.02 s frame)\n"
           "  --scene NAME        start in this scene instead of the first one\n"
           "  --seed N            seed the shared random source, so a run can be repeated\n"
           "  --data-dir DIR      persistent data folder (default: $XDG_DATA_HOME/skirmish)\n"
           "  --assets DIR        authored data folder (default: the installed one, else the\n"
           "                      build's assets/)\n"
           "  --list KIND         print the unit definitions and maps of tanks, ships or soldiers\n"
           "  --clock-offset S    move the clock the game reads by S seconds (negative: back), to\n"
           "                      check chest timers and the daily prize without waiting\n"
           "  --collect           headless: after the frames, collect the daily prize if due and\n"
           "                      open the first chest if ready; print one JSON line\n"
           "  --language CODE     interface language for this run: en, de, ua or bel (the saved\n"
           "                      setting stays as it is)\n"
           "Battles:\n"
           "  --simulate          fight one battle with computer drivers in the players' seats and\n"
           "                      print one JSON line (exit codes below)\n"
           "  --kind KIND         tanks, ships or soldiers (default tanks)\n"
           "  --mode MODE         battle, custom, survival or tutorial (default battle)\n"
           "  --level N           campaign level, 1 to 10000 (default: the saved progress)\n"
           "  --players 0|1|2     human seats (default 1)\n"
           "  --max-seconds T     give up after T seconds of game time (default 1800, at most 100000)\n"
           "  --revive gems       a simulated player who dies revives for gems\n"
           "  --ads ok|fail|skip  the desktop's stand-in advertisements pay at once, never load, or\n"
           "                      close before the reward (default: the player watches or skips)\n"
           "  --seeds A..B        fight one battle per seed from A to B (at most 1000000) in this\n"
           "                      process, each from the save as it was, one JSON line each\n"
           "  --unit NAME         the seats' unit (default: the best card of the kind the save owns)\n"
           "  --map NAME          the map to fight on (default: the saved progress's)\n"
           "  --card-level N      fight the seats' unit at card level N (0 to 1000; not saved)\n"
           "  --player-level N    fight at player level N (1 to 1000; not saved): the computer sides\n"
           "                      draw from the cards unlocked there\n"
           "  --screenshot FILE   render the battle frame (or the --scene's) at --after-seconds T to a\n"
           "                      PNG and exit\n"
           "  --after-seconds T   game time of the screenshot (default 5, at most 100000)\n"
           "  --touch             touch drivers with on-screen sticks\n"
           "  --autopilot         in a window, computer drivers play the players' seats (a scripted\n"
           "                      walk through a battle and its rewards)\n"
           "  --controls A[,B]    each player's controls: keyboard (W A D, mouse, Space), arrows\n"
           "                      (arrow keys, Right Ctrl or Enter), gamepad or touch\n"
           "                      (default keyboard,arrows)\n"
           "  --forces B:R        custom battle sides: waves of E, M, H split by '/', blue:red\n"
           "                      (\"H:E\" is one hard blue tank against one easy red one); at\n"
           "                      most 250 units a side\n"
           "Exit codes:\n"
           "  0  the run ended (a simulated battle was fought to its end)\n"
           "  1  another failure (a screenshot could not be written, the data folder cannot be\n"
           "     used, ...)\n"
           "  2  bad options\n"
           "  3  time ran out: --max-seconds of game time passed before the battle ended\n"
           "  4  not fought: a side of the simulated battle never had a unit (nothing is paid)\n"
           "  5  broken data: an authored file (scene, template, unit definition, map, item pool,\n"
           "     chest, achievement) is missing, empty, duplicated or broken; no save file was\n"
           "     read or written\n"
           "  6  another copy of the game is using the data folder\n";
}

// Arguments are applied from left to right, so a repeated option keeps its last value. The first
// bad one ends the parse, even after --help: that flag is only recorded, and main acts on it once
// everything has parsed.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string v;
        // Takes the next argument whatever it looks like, which is what lets "--clock-offset
        // -3600" work. Moving i on makes the loop's own step land on the following option; a is
        // bound to the element, not to i, so it still names the option.
        auto value = [&]() {
            if (i + 1 >= args.size()) {
                error = "option " + Quoted(a) + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        // Quotes v, so it is meant for use after value() has succeeded. Returning nullopt lets a
        // branch fill the error and leave in one statement.
        auto bad = [&](const std::string& what) {
            error = a + " needs " + what + ", not " + Quoted(v);
            return std::nullopt;
        };
        int64_t n = 0;
        double d = 0;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--simulate") {
            o.simulate = true;
        } else if (a == "--collect") {
            o.collect = true;
        } else if (a == "--clock-offset") {
            if (!value()) return std::nullopt;
            // Ten thousand years either way is past any clock a save file can hold.
            if (!ParseInt(v, n) || n < -315360000000 || n > 315360000000)
                return bad("a whole number of seconds");
            o.clockOffset = n;
        } else if (a == "--touch") {
            o.touch = true;
        } else if (a == "--controls") {
            if (!value()) return std::nullopt;
            std::vector<std::string> seats;
            size_t start = 0;
            // For "keyboard,arrows" the first comma is at 8, giving "keyboard"; start becomes 9
            // and the rest, "arrows", ends the loop. An empty value or a trailing comma yields an
            // empty seat, which the word list below refuses.
            while (true) {
                size_t comma = v.find(',', start);
                seats.push_back(
                    v.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
            if (seats.size() > 2) return bad("one or two players' controls");
            for (const std::string& s : seats)
                if (!OneOf(s, {"keyboard", "arrows", "gamepad", "touch"}))
                    return bad("keyboard, arrows, gamepad or touch");
            o.controls = seats;
        } else if (a == "--frames") {
            if (!value()) return std::nullopt;
            // Zero is allowed, but a negative count is not: -1 is the default that means no count
            // was given, and RunHeadless turns it into 300 frames.
            if (!ParseInt(v, n) || n < 0 || n > kMaxFrames) return bad("a whole number from 0 to 10000000");
            o.frames = n;
        } else if (a == "--seed") {
            if (!value()) return std::nullopt;
            if (!ParseInt(v, n) || n < 0) return bad("a whole number of 0 or more");
            // The seed is optional rather than zero by default, so "--seed 0" is a real seed and
            // differs from leaving it out, when main draws a random one.
            o.seed = uint64_t(n);
        } else if (a == "--level") {
            if (!value()) return std::nullopt;
            if (!ParseInt(v, n) || n < 1 || n > kMaxLevel) return bad("a level from 1 to 10000");
            // The range check comes before the narrowing, so the cast to int cannot lose digits.
            o.level = int(n);
        } else if (a == "--players") {
            if (!value()) return std::nullopt;
            if (!ParseInt(v, n) || n < 0 || n > 2) return bad("0, 1 or 2");
            o.players = int(n);
        } else if (a == "--max-seconds") {
            if (!value()) return std::nullopt;
            if (!ParseDouble(v, d) || d <= 0 || d > kMaxSeconds)
                return bad("a positive number of seconds, at most 100000");
            o.maxSeconds = d;
        } else if (a == "--after-seconds") {
            if (!value()) return std::nullopt;
            if (!ParseDouble(v, d) || d < 0 || d > kMaxSeconds)
                return bad("a number of seconds from 0 to 100000");
            o.afterSeconds = d;
        } else if (a == "--data-dir") {
            if (!value()) return std::nullopt;
            if (v.empty()) return bad("a folder");
            o.dataDir = v;
        } else if (a == "--assets") {
            if (!value()) return std::nullopt;
            // An empty string is how main recognises that no folder was given, so an empty
            // argument is refused instead of quietly becoming the default. The scene and
            // screenshot names below follow the same rule.
            if (v.empty()) return bad("a folder");
            o.assetsDir = v;
        } else if (a == "--scene") {
            if (!value()) return std::nullopt;
            if (v.empty()) return bad("a scene name");
            o.scene = v;
        } else if (a == "--screenshot") {
            if (!value()) return std::nullopt;
            if (v.empty()) return bad("a file name");
            o.screenshot = v;
        } else if (a == "--list" || a == "--kind") {
            if (!value()) return std::nullopt;
            // KindOf in main treats any word it does not know as tanks, so this check is what
            // keeps a misspelt kind from starting a tank battle. The mode below is in the same
            // position, with the plain battle as its fallback.
            if (!OneOf(v, {"tanks", "ships", "soldiers"})) return bad("tanks, ships or soldiers");
            (a == "--list" ? o.list : o.kind) = v;
        } else if (a == "--mode") {
            if (!value()) return std::nullopt;
            if (!OneOf(v, {"battle", "custom", "survival", "tutorial"}))
                return bad("battle, custom, survival or tutorial");
            o.mode = v;
        } else if (a == "--forces") {
            if (!value()) return std::nullopt;
            if (!ValidForces(v)) return bad("blue and red waves of E, M and H, as in 'MM/M:EEH'");
            // The limit holds for each side by itself: 250 against 250 is accepted. ValidForces
            // must come first, as LargestSide counts every character but '/' and ':'.
            if (LargestSide(v) > kMaxUnitsASide) return bad("at most 250 units a side");
            o.forces = v;
            // Sides imply a custom battle. As options apply in order, a --mode placed after
            // --forces replaces this choice while the forces stay set.
            o.mode = "custom";
        } else if (a == "--seeds") {
            if (!value()) return std::nullopt;
            uint64_t first = 0, last = 0;
            if (!ParseSeedRange(v, first, last))
                return bad("seeds as A..B, 0 <= A <= B, at most 1000000 of them");
            // The two ends are set together: main tests only firstSeed before the batch reads
            // both.
            o.firstSeed = first;
            o.lastSeed = last;
        } else if (a == "--unit" || a == "--map") {
            if (!value()) return std::nullopt;
            if (v.empty()) return bad(a == "--unit" ? "a unit's name" : "a map's name");
            (a == "--unit" ? o.unit : o.map) = v;
        } else if (a == "--card-level" || a == "--player-level") {
            if (!value()) return std::nullopt;
            // Card levels start at 0 and player levels at 1. Both fields are optional, so card
            // level 0 is distinct from none given.
            const int64_t low = a == "--card-level" ? 0 : 1;
            if (!ParseInt(v, n) || n < low || n > kMaxSeatLevel)
                return bad(std::string("a level from ") + (low ? "1" : "0") + " to 1000");
            (a == "--card-level" ? o.cardLevel : o.playerLevel) = int(n);
        } else if (a == "--language") {
            if (!value()) return std::nullopt;
            if (!OneOf(v, {"en", "de", "ua", "bel"})) return bad("en, de, ua or bel");
            o.language = v;
        } else if (a == "--revive") {
            if (!value()) return std::nullopt;
            if (v != "gems") return bad("'gems'");
            o.revive = v;
        } else if (a == "--autopilot") {
            o.autopilot = true;
        } else if (a == "--ads") {
            if (!value()) return std::nullopt;
            if (!OneOf(v, {"ok", "fail", "skip"})) return bad("ok, fail or skip");
            o.ads = v;
        } else {
            // There are no positional arguments, so a stray word ends up here, as does the joined
            // form "--frames=10".
            error = "unknown option " + Quoted(a) + " (see --help)";
            return std::nullopt;
        }
    }
    // Only a plain headless run prints what --collect found; any other would drop it unsaid.
    if (o.collect && (!o.headless || o.simulate || !o.screenshot.empty())) {
        // main chooses --simulate and --screenshot ahead of --headless, so either would bypass
        // RunHeadless, where collect is read.
        error =
            "--collect works only in a plain --headless run (not in a window, nor with --simulate or "
            "--screenshot)";
        return std::nullopt;
    }
    // These checks wait until the loop is over, so the order of the options does not matter. A
    // batch seeds the random source afresh for each battle, which leaves a single --seed nothing
    // to set.
    if (o.firstSeed && o.seed) {
        error = "--seeds and --seed cannot be given together";
        return std::nullopt;
    }
    if (o.firstSeed && !o.simulate) {
        error = "--seeds works only with --simulate";
        return std::nullopt;
    }
    // Other mixes of run modes are accepted; main settles them by its own order: help, list,
    // simulate, screenshot, headless, then the window.
    return o;
}
