#pragma once
// The command line of the mossaria executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mossaria {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool fullscreen = false;
    bool kiosk = false;
    bool drive = false;
    bool checkAssets = false;
    bool stats = false;
    std::optional<std::int64_t> frames;  // stop after this many frames
    std::optional<double> seconds;       // stop after this much game time
    std::optional<std::uint64_t> seed;
    std::optional<std::int64_t> monkey;  // random events to send
    std::string profileDir, cloudDir, galleryDir;
    std::string start;       // a game id of the catalogue, opened from the main menu
    std::string url;         // the launch URL
    std::string screenshot;  // PNG written when the game stops
    std::string autoplay;    // game ids, comma-separated, or "all"
    std::string shotsDir;    // the robot's screenshots of each screen go here
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is good
};

ParseResult ParseOptions(const std::vector<std::string>& args);
/// The usage text printed by --help and after a bad option.
std::string Usage();

}  // namespace Mossaria
