#include "app/options.h"

#include <charconv>

namespace {

bool ParseInt(const std::string& text, int64_t& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

}  // namespace

std::string UsageText() {
    return "Usage: skirmish [options]\n"
           "  --help              show this help and exit\n"
           "  --headless          run with no window and no audio device\n"
           "  --frames N          step N frames, then exit (headless runs step a fixed 0.02 s frame)\n"
           "  --scene NAME        start in this scene instead of the first one\n"
           "  --seed N            seed the shared random source, so a run can be repeated\n"
           "  --data-dir DIR      persistent data folder (default: $XDG_DATA_HOME/skirmish)\n"
           "  --assets DIR        authored data folder (default: the build's assets/)\n"
           "  --list KIND         print the unit definitions and maps of tanks, ships or soldiers\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, o.frames) || o.frames < 0) {
                error = "--frames needs a whole number of 0 or more, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            int64_t s;
            if (!ParseInt(v, s) || s < 0) {
                error = "--seed needs a whole number of 0 or more, not '" + v + "'";
                return std::nullopt;
            }
            o.seed = uint64_t(s);
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return std::nullopt;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--list") {
            if (!value(o.list)) return std::nullopt;
            if (o.list != "tanks" && o.list != "ships" && o.list != "soldiers") {
                error = "--list takes tanks, ships or soldiers, not '" + o.list + "'";
                return std::nullopt;
            }
        } else {
            error = "unknown option '" + a + "' (see --help)";
            return std::nullopt;
        }
    }
    return o;
}
