/*
 * Builds the platform services around one shared queue and installs each as the current one for
 * the rest of the game. The world gets a system that pumps the queue each frame, which is when
 * posted answers arrive. Destruction stops the links and flushes the preferences before the
 * services are uninstalled.
 */
#include "engine/platform/PlatformServices.h"

#include <cstdio>

#include "engine/core/World.h"
#include "engine/platform/AtomicFile.h"

namespace Engine {

namespace {
std::unique_ptr<PreferenceStore> OpenPreferences(const std::filesystem::path& profileDir) {
    // Without a profile folder the store gets no file path. With one, a folder that cannot be
    // created is only reported, and a store is still returned, so `_preferences` is never null.
    if (profileDir.empty()) return std::make_unique<PreferenceStore>();
    std::string error;
    if (!MakePrivateDirectories(profileDir, error)) std::fprintf(stderr, "profile: %s\n", error.c_str());
    return std::make_unique<PreferenceStore>(profileDir / PlatformServices::kPreferenceFileName);
}
}  // namespace

PlatformServices::PlatformServices(World& world, const PlatformConfig& config)
    : _preferences(OpenPreferences(config.profileDir)),
      _games(_queue, config.cloudDir),
      _gallery(_queue, config.galleryDir),
      _review(_queue, config.profileDir),
      _links(_queue) {
    MainThreadQueue::SetCurrent(&_queue);
    PreferenceStore::SetCurrent(_preferences.get());
    // Loaded before it is installed, so users of the current service find a language already
    // selected.
    _localization.Initialize(config.stringsDir, _preferences.get());
    Localization::SetCurrent(&_localization);
    GameServices::SetCurrent(&_games);
    Gallery::SetCurrent(&_gallery);
    ReviewService::SetCurrent(&_review);
    // The system keeps a reference to `_queue`, so this object must outlive the frames the world
    // runs.
    world.AddSystem(std::make_unique<MainThreadQueueSystem>(_queue));
    if (config.listenForLinks && !config.profileDir.empty()) {
        std::string error;
        if (!_links.Listen(config.profileDir, error))
            std::fprintf(stderr, "links: %s; links from other starts will not arrive\n", error.c_str());
    }
}

PlatformServices::~PlatformServices() {
    Shutdown();
    // Uninstall only what is still ours (a test may have installed its own since).
    if (MainThreadQueue::Current() == &_queue) MainThreadQueue::SetCurrent(nullptr);
    if (PreferenceStore::Current() == _preferences.get()) PreferenceStore::SetCurrent(nullptr);
    if (Localization::Current() == &_localization) Localization::SetCurrent(nullptr);
    if (GameServices::Current() == &_games) GameServices::SetCurrent(nullptr);
    if (Gallery::Current() == &_gallery) Gallery::SetCurrent(nullptr);
    if (ReviewService::Current() == &_review) ReviewService::SetCurrent(nullptr);
}

void PlatformServices::Shutdown() {
    // Runs again from the destructor if the owner has already called it.
    _links.Stop();
    _preferences->Flush();
}

}  // namespace Engine
