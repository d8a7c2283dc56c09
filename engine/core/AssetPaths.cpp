#include "engine/core/AssetPaths.h"

#include <cstdlib>

#ifndef MOSSARIA_SOURCE_DIR
#define MOSSARIA_SOURCE_DIR "."
#endif
#ifndef MOSSARIA_GENERATED_DIR
#define MOSSARIA_GENERATED_DIR "generated"
#endif

namespace Engine {

namespace {
std::filesystem::path g_assets, g_generated;

std::filesystem::path FromEnvOr(const char* var, const char* fallback) {
    const char* v = std::getenv(var);
    return v && *v ? std::filesystem::path(v) : std::filesystem::path(fallback);
}
}  // namespace

std::filesystem::path AssetPaths::AssetsDir() {
    if (g_assets.empty()) g_assets = FromEnvOr("MOSSARIA_ASSETS", MOSSARIA_SOURCE_DIR "/assets");
    return g_assets;
}

std::filesystem::path AssetPaths::GeneratedDir() {
    if (g_generated.empty()) g_generated = FromEnvOr("MOSSARIA_GENERATED", MOSSARIA_GENERATED_DIR);
    return g_generated;
}

void AssetPaths::SetAssetsDir(std::filesystem::path dir) { g_assets = std::move(dir); }
void AssetPaths::SetGeneratedDir(std::filesystem::path dir) { g_generated = std::move(dir); }

}  // namespace Engine
