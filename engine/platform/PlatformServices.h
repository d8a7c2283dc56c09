#pragma once
// Every device service of one run, installed together: what the app creates at start and flushes at exit.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/Gallery.h"
#include "engine/platform/LaunchLink.h"
#include "engine/platform/LocalGameServices.h"
#include "engine/platform/Localization.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/ReviewService.h"

namespace Engine {

class World;

/// Where a run keeps its data. Empty folders mean: none (no cloud, preferences in memory only).
struct PlatformConfig {
    std::filesystem::path profileDir;
    std::filesystem::path cloudDir;
    std::filesystem::path galleryDir;
    std::filesystem::path stringsDir;
    bool listenForLinks = true;
};

/// Owns the services and makes each the Current() one while it lives.
class PlatformServices {
public:
    /// Creates the services and adds the queue's system to `world`. Never fails: a service that cannot use
    /// its folder says so on standard error and works without it.
    PlatformServices(World& world, const PlatformConfig& config);
    ~PlatformServices();
    PlatformServices(const PlatformServices&) = delete;
    PlatformServices& operator=(const PlatformServices&) = delete;

    /// Flushes the preference store and stops listening for links (the end of a run).
    void Shutdown();

    /// The preference file's name inside the profile folder.
    static constexpr const char* kPreferenceFileName = "preferences.json";

    MainThreadQueue& Queue() { return _queue; }
    PreferenceStore& Preferences() { return *_preferences; }
    Localization& Strings() { return _localization; }
    LocalGameServices& Games() { return _games; }
    Engine::Gallery& Gallery() { return _gallery; }
    ReviewService& Review() { return _review; }
    LaunchLink& Links() { return _links; }

private:
    MainThreadQueue _queue;
    std::unique_ptr<PreferenceStore> _preferences;
    Localization _localization;
    LocalGameServices _games;
    Engine::Gallery _gallery;
    ReviewService _review;
    LaunchLink _links;
};

}  // namespace Engine
