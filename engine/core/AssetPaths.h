#pragma once
// Where the game's data lives: the assets folder and the generated files, of an installed copy
// (<prefix>/share/mossaria) or else of the source tree and the build.
#include <filesystem>

namespace Engine {

struct AssetPaths {
    /// assets/ (scenes, sprites, strings, animations). $MOSSARIA_ASSETS overrides the built-in place.
    static std::filesystem::path AssetsDir();
    /// Files made at build time (audio). $MOSSARIA_GENERATED overrides the built-in place.
    static std::filesystem::path GeneratedDir();
    /// For tests and packaged runs.
    static void SetAssetsDir(std::filesystem::path dir);
    static void SetGeneratedDir(std::filesystem::path dir);
};

}  // namespace Engine
