/*
 * Finds the two data folders on first use and keeps each in a file-scope path. The environment
 * variable wins, then an installed share folder, then the compiled-in path. Later calls return the
 * stored path, so changing the variable afterwards has no effect; setting an empty path makes the
 * next call search again.
 */
#include "engine/core/AssetPaths.h"

#include <cstdlib>
#include <system_error>

#ifndef MOSSARIA_SOURCE_DIR
#define MOSSARIA_SOURCE_DIR "."
#endif
#ifndef MOSSARIA_GENERATED_DIR
#define MOSSARIA_GENERATED_DIR "generated"
#endif

namespace Engine {

namespace {
std::filesystem::path g_assets, g_generated;

// An installed copy keeps its data in <prefix>/share/mossaria beside <prefix>/bin/mossaria, wherever the
// prefix is (a package, /usr/local, a folder of the parent's): found from the running executable.
std::filesystem::path InstalledShareDir() {
    // With an error_code these calls report failure instead of throwing, and failure counts as not
    // installed.
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    const std::filesystem::path share = exe.parent_path().parent_path() / "share" / "mossaria";
    return std::filesystem::is_directory(share / "assets", ec) ? share : std::filesystem::path{};
}

std::filesystem::path FromEnvOr(const char* var, const std::filesystem::path& installed,
                                const char* fallback) {
    const char* v = std::getenv(var);
    // A variable that is set but empty counts as unset.
    if (v && *v) return std::filesystem::path(v);
    return installed.empty() ? std::filesystem::path(fallback) : installed;
}
}  // namespace

std::filesystem::path AssetPaths::AssetsDir() {
    if (g_assets.empty()) {
        const std::filesystem::path share = InstalledShareDir();
        // An empty share is passed on as it is: joined with "assets" it would become a relative
        // path and pass for an installed copy.
        g_assets = FromEnvOr("MOSSARIA_ASSETS", share.empty() ? share : share / "assets",
                             MOSSARIA_SOURCE_DIR "/assets");
    }
    return g_assets;
}

std::filesystem::path AssetPaths::GeneratedDir() {
    if (g_generated.empty()) {
        const std::filesystem::path share = InstalledShareDir();
        g_generated = FromEnvOr("MOSSARIA_GENERATED", share.empty() ? share : share / "generated",
                                MOSSARIA_GENERATED_DIR);
    }
    return g_generated;
}

void AssetPaths::SetAssetsDir(std::filesystem::path dir) {
    g_assets = std::move(dir);
}
void AssetPaths::SetGeneratedDir(std::filesystem::path dir) {
    g_generated = std::move(dir);
}

}  // namespace Engine
