#pragma once
// Where a desktop keeps an app's data and the user's pictures (the XDG base and user directories).
#include <filesystem>

namespace Engine {

struct PlatformPaths {
    /// $XDG_DATA_HOME/mossaria, else ~/.local/share/mossaria (empty when neither is known).
    static std::filesystem::path DefaultProfileDir();
    /// $XDG_PICTURES_DIR, else the XDG_PICTURES_DIR line of user-dirs.dirs, else ~/Pictures.
    static std::filesystem::path DefaultGalleryDir();
};

}  // namespace Engine
