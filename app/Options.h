#pragma once
// The command line of the mossaria executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mossaria {

/// A window or headless image size in pixels.
struct ScreenSize {
    int width = 0, height = 0;
    bool operator==(const ScreenSize&) const = default;
};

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
    std::optional<ScreenSize> size;      // the window's and the headless image's size
    std::optional<std::int64_t> monkey;  // random events to send
    std::string profileDir, cloudDir, galleryDir;
    std::string start;         // a game id of the catalogue, opened from the main menu
    std::string url;           // the launch URL
    std::string screenshot;    // PNG written when the game stops
    std::string autoplay;      // game ids, comma-separated, or "all"
    std::string shotsDir;      // the robot's screenshots of each screen go here
    std::string audioCapture;  // the mix goes to this file through SDL's disk driver
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the command line is good
};

ParseResult ParseOptions(const std::vector<std::string>& args);
/// The usage text printed by --help and after a bad option.
std::string Usage();

}  // namespace Mossaria
