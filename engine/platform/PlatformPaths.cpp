/*
 * Works out default folders from the environment, trying the most specific source first. An empty
 * path means "not known" throughout, so each step tests for it and moves on to the next.
 */
#include "engine/platform/PlatformPaths.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace Engine {

namespace {

std::filesystem::path Home() {
    // Unset and empty HOME are treated alike.
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) : std::filesystem::path();
}

// The XDG rule: a relative value is invalid and must be ignored.
std::filesystem::path AbsoluteEnv(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v || v[0] != '/') return {};
    return v;
}

// user-dirs.dirs holds shell-style lines: XDG_PICTURES_DIR="$HOME/Pictures".
std::filesystem::path FromUserDirs() {
    std::filesystem::path config = AbsoluteEnv("XDG_CONFIG_HOME");
    if (config.empty() && !Home().empty()) config = Home() / ".config";
    if (config.empty()) return {};
    // If the file is missing, getline fails at once and the result is empty.
    std::ifstream in(config / "user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=\"";
    while (std::getline(in, line)) {
        // Only a line that starts with the key counts, which skips comments; the first match
        // decides.
        if (line.rfind(key, 0) != 0) continue;
        const auto close = line.find('"', key.size());
        if (close == std::string::npos) return {};
        std::string value = line.substr(key.size(), close - key.size());
        if (value.rfind("$HOME", 0) == 0) {
            if (Home().empty()) return {};
            // Drops the five characters of "$HOME": with HOME=/home/u, "$HOME/Pictures" becomes
            // "/home/u/Pictures".
            value = Home().string() + value.substr(5);
        }
        // "$HOME/" alone means the feature is disabled; fall back to the usual folder then.
        while (value.size() > 1 && value.back() == '/')
            value.pop_back();
        // "$HOME/" has become "/home/u" by now and equals Home, so it is rejected like a relative
        // path.
        if (value.empty() || value[0] != '/' || std::filesystem::path(value) == Home()) return {};
        return value;
    }
    return {};
}

}  // namespace

std::filesystem::path PlatformPaths::DefaultProfileDir() {
    if (auto data = AbsoluteEnv("XDG_DATA_HOME"); !data.empty()) return data / "mossaria";
    if (!Home().empty()) return Home() / ".local" / "share" / "mossaria";
    return {};
}

std::filesystem::path PlatformPaths::DefaultGalleryDir() {
    if (auto env = AbsoluteEnv("XDG_PICTURES_DIR"); !env.empty()) return env;
    if (auto dirs = FromUserDirs(); !dirs.empty()) return dirs;
    if (!Home().empty()) return Home() / "Pictures";
    return {};
}

}  // namespace Engine
