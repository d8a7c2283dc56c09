/*
 * Turns the command-line arguments into an Options value or an error message, and holds the usage
 * text. ParseOptions walks the arguments once, looks each name up in tables that point straight at
 * the fields to fill, and leaves numbers to ParseNumber. The first bad argument ends the walk, and
 * the result then still carries whatever was set before it, so the error has to be looked at
 * before the options. The game named by --start is checked against the catalogue only after the
 * walk.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "game/data/GameCatalogue.h"

namespace Mossaria {

namespace {

// Succeeds only when the whole text is one number in the range of T. On failure `out` may already
// have been written, as with "12x" for a double, so callers parse into a local and copy it on
// success.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    if (s.empty()) return false;
    if constexpr (std::is_floating_point_v<T>) {
        try {
            size_t used = 0;
            out = static_cast<T>(std::stod(s, &used));
            // stod stops quietly at the first character it can't use: "1.5s" gives used = 3
            // against a size of 4 and is refused. It also reads "inf" and "nan", which the
            // isfinite test turns away.
            return used == s.size() && std::isfinite(out);
        } catch (...) {
            // stod throws both for text that is no number and for one out of range; either is just
            // a failed parse here.
            return false;
        }
    } else {
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        // An overflow shows in ec, trailing characters in p: for "30f" p stops at the "f", short
        // of the end.
        return ec == std::errc() && p == s.data() + s.size();
    }
}

}  // namespace

std::string Usage() {
    return R"(Usage: mossaria [options]

Plays Mossaria in a window. Options:
  --headless              no window and no sound device; the clock is simulated
  --fullscreen            start in full screen (F11 switches)
  --kiosk                 a child's machine: full screen, no quit button on the main menu, the window's
                          close request and F11 ignored; leaving is only through the parents' area
  --frames N              stop after N frames (30 frames are one second)
  --seconds S             stop after S seconds of game time
  --seed N                make every random draw repeatable
  --profile DIR           where settings and progress are kept
  --cloud DIR             the cloud save folder (a folder a sync tool can carry)
  --gallery DIR           where photos of drawings are saved
  --start GAME_ID         open that game (an id of the game catalogue, or the photo demo
                          PhotoDemo) from the main menu after start-up
  --url URL               the launch link
  --screenshot PATH       write the last frame as PNG when stopping
  --drive                 automation: JSON commands on standard input, one answer per line
  --autoplay IDS|all      the robot child plays and wins the listed games ("solved": those it can)
  --shots DIR             with --autoplay: a screenshot of every screen the robot sees, into DIR
  --monkey N              send N random events across every scene
  --check-assets          validate every data file and exit
  --stats                 print frame timings and peak memory at exit
  --help                  show this text
  --version               show the version
)";
}

namespace {
constexpr std::string_view kLinkScheme = "quillfingames";
}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    // The pointers lead into r.options, so r must stay in place while the tables are in use.
    std::map<std::string, bool*> flags = {
        {"--help", &o.help},
        {"-h", &o.help},
        {"--version", &o.version},
        {"--headless", &o.headless},
        {"--fullscreen", &o.fullscreen},
        {"--kiosk", &o.kiosk},
        {"--drive", &o.drive},
        {"--check-assets", &o.checkAssets},
        {"--stats", &o.stats},
    };
    std::map<std::string, std::string*> strings = {
        {"--profile", &o.profileDir}, {"--cloud", &o.cloudDir}, {"--gallery", &o.galleryDir},
        {"--start", &o.start},        {"--url", &o.url},        {"--screenshot", &o.screenshot},
        {"--autoplay", &o.autoplay},  {"--shots", &o.shotsDir},
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool hasInlineValue = false;
        // Only the first "=" splits, so a value may hold more of them. Arguments without leading
        // dashes are not split, which keeps a bare link with "=" in its query whole.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInlineValue = true;
        }
        if (auto f = flags.find(arg); f != flags.end()) {
            if (hasInlineValue) {
                r.error = "option " + arg + " takes no value";
                return r;
            }
            *f->second = true;
            continue;
        }
        // The numeric options are in no table: a new one needs its name here as well as a branch
        // below, or it is reported as unknown.
        const bool takesValue = strings.count(arg) || arg == "--frames" || arg == "--seconds" ||
                                arg == "--seed" || arg == "--monkey";
        // The desktop entry opens a clicked link as `mossaria <link>` (its Exec line's %u): the launch link.
        if (!takesValue && !hasInlineValue && o.url.empty() &&
            arg.rfind(std::string(kLinkScheme) + "://", 0) == 0) {
            // Taken only while no link is set; a second bare link ends as an unknown option.
            o.url = arg;
            continue;
        }
        if (!takesValue) {
            r.error = "unknown option: " + arg;
            return r;
        }
        if (!hasInlineValue) {
            if (i + 1 >= args.size()) {
                r.error = "option " + arg + " needs a value";
                return r;
            }
            // Stepping i here keeps the loop from reading the value as an option of its own.
            value = args[++i];
        }
        if (auto s = strings.find(arg); s != strings.end()) {
            // An empty string in Options means the option was not given, so "--profile=" is
            // refused rather than passing for the default.
            if (value.empty()) {
                r.error = "option " + arg + " needs a value";
                return r;
            }
            *s->second = value;
        } else if (arg == "--frames" || arg == "--monkey") {
            std::int64_t n = 0;
            if (!ParseNumber(value, n) || n < 0) {
                r.error = "option " + arg + " needs a whole number of 0 or more, not \"" + value + "\"";
                return r;
            }
            (arg == "--frames" ? o.frames : o.monkey) = n;
        } else if (arg == "--seconds") {
            double secs = 0;
            if (!ParseNumber(value, secs) || secs < 0) {
                r.error = "option --seconds needs a number of seconds of 0 or more, not \"" + value + "\"";
                return r;
            }
            // Zero is a real limit, unlike an unset optional: RunLoop then stops before its first
            // tick.
            o.seconds = secs;
        } else if (arg == "--seed") {
            // Parsed as unsigned, so the full 64-bit range is accepted and a minus sign fails.
            std::uint64_t n = 0;
            if (!ParseNumber(value, n)) {
                r.error = "option --seed needs a whole number, not \"" + value + "\"";
                return r;
            }
            o.seed = n;
        }
    }
    // Games only: any other scene would skip what leads to it (the parents' gate in front of "Help", the
    // loading scene's start-up), and a name without a scene would leave an empty world.
    // The photo demo has nothing in front of it, and this is the way in.
    if (!o.start.empty() && o.start != "PhotoDemo" &&
        !Quillfin::Data::GameCatalogue::Build().Contains(o.start))
        r.error =
            "option --start needs a game id of the game catalogue (such as TheRightShape or Memory12), not "
            "\"" +
            o.start + "\"";
    return r;
}

}  // namespace Mossaria
