/*
 * Turns the program's arguments into a CommandLine in one pass from left to right, and holds the
 * help text. Parsing stops at the first bad argument: the reason goes into *error and nothing is
 * returned. Names of folders, files and scenes are stored as typed; whether they exist is not
 * checked here.
 */
#include "app/command_line.h"

#include <charconv>
#include <cstring>

namespace velnora {

const char* Usage() {
    return "usage: velnora [options]\n"
           "  --data-dir DIR          where preferences and files go (default: the user's data folder)\n"
           "  --assets DIR            where the built assets are (default: the build's assets folder)\n"
           "  --headless              no window: headless backend, fastest possible clock\n"
           "  --script FILE           run a script of player actions (see docs/automation.md)\n"
           "  --start-scene NAME      set the application up as the intro does, then open that scene\n"
           "  --open FILE             wear the outfit a picture carries once the editor opens\n"
           "  --system-language TAG   the language the device reports, such as fr or zh-Hant\n"
           "  --market N              store build: 0 Google Play, 1 ONE store, 2 App Store\n"
           "  --adverts none|preview  in a window: no adverts (default), or placeholder adverts drawn\n"
           "                          where the banner and the full-screen adverts would appear\n"
           "  --help                  this text\n";
}

// error must not be null, since every failure writes through it; success leaves it untouched. A
// repeated option replaces the earlier value, and --help does not end the pass, so a bad argument
// after it still fails.
std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv, std::string* error) {
    CommandLine out;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument and moves i past it, so that the loop does not read it as an
        // option. A leading dash is not special: "--data-dir --headless" names a folder
        // "--headless".
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                *error = arg + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string market;
        if (arg == "--headless") out.headless = true;
        else if (arg == "--help" || arg == "-h") out.help = true;
        else if (arg == "--data-dir") { if (!value(out.dataDir)) return std::nullopt; }
        else if (arg == "--assets") { if (!value(out.assetsDir)) return std::nullopt; }
        else if (arg == "--script") { if (!value(out.scriptFile)) return std::nullopt; }
        else if (arg == "--start-scene") { if (!value(out.startScene)) return std::nullopt; }
        else if (arg == "--open") { if (!value(out.openPicture)) return std::nullopt; }
        else if (arg == "--system-language") { if (!value(out.systemLanguage)) return std::nullopt; }
        else if (arg == "--adverts") {
            std::string mode;
            if (!value(mode)) return std::nullopt;
            if (mode != "none" && mode != "preview") {
                *error = "--adverts must be none or preview";
                return std::nullopt;
            }
            out.advertPreview = mode == "preview";
        } else if (arg == "--market") {
            if (!value(market)) return std::nullopt;
            int n = -1;
            auto [end, ec] = std::from_chars(market.data(), market.data() + market.size(), n);
            // from_chars stops at the first character it cannot use, so "1x" gives 1 without an
            // error and only the end check rejects it. Empty text gives an error code; "-1" parses
            // and fails the range.
            if (ec != std::errc() || end != market.data() + market.size() || n < 0 || n > 2) {
                *error = "--market must be 0, 1 or 2";
                return std::nullopt;
            }
            // Without the option this stays unset, and Boot falls back to 0.
            out.market = n;
        } else {
            *error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    return out;
}

}  // namespace velnora
