#pragma once
// The device's photo gallery: the write permission and saving PNG pictures into albums.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/CurrentService.h"
#include "engine/platform/MainThreadQueue.h"

namespace Engine {

/// The answer to "may the game write images?". The desktop grants it; tests can make it ask.
enum class GalleryPermission { Granted, Denied, ShouldAsk };
enum class GalleryAccess { Read, Write };
enum class GalleryMedia { Image, Video, Audio };

/// Pictures go to "<gallery folder>/<album>/<file name>". Answers arrive later on the main thread.
class Gallery : public CurrentService<Gallery> {
public:
    /// Longest album or file name kept, in bytes (cut at a character boundary).
    static constexpr std::size_t kMaxNameBytes = 120;

    /// `galleryDir` is created when the first picture is saved. `queue` must outlive this object.
    Gallery(MainThreadQueue& queue, std::filesystem::path galleryDir);

    /// The permission's state now, without asking anyone.
    GalleryPermission CheckPermission(GalleryAccess access, GalleryMedia media) const;
    /// Asks for the permission; the callback gets the new state (at once-later, when nothing needs asking).
    void RequestPermission(GalleryAccess access, GalleryMedia media,
                           std::function<void(GalleryPermission)> done);
    /// Test option: the permission reads "should ask" until requested, and a request answers `answer`.
    void SimulatePermissionPrompt(GalleryPermission answer);

    /// Saves PNG bytes (taken before the call returns) as album/fileName. Names are cleaned first, ".png" is
    /// added when missing, and an existing file is never overwritten: "name (2).png" and so on are tried.
    /// The callback gets success and the final path (empty on failure), on the main thread. Writes in the
    /// calling thread; safe from any thread, and several saves may run at once.
    void SaveImageToGallery(std::vector<std::uint8_t> png, const std::string& album,
                            const std::string& fileName, std::function<void(bool, std::string)> done);

    /// A name that is safe as one path component: separators and control characters become '_', runs of dots
    /// one dot, no leading or trailing dots or spaces, invalid UTF-8 replaced, at most kMaxNameBytes bytes.
    /// `fallback` when nothing is left.
    static std::string CleanName(std::string_view name, std::string_view fallback);

    const std::filesystem::path& Folder() const { return _dir; }

private:
    bool Write(const std::vector<std::uint8_t>& png, const std::string& album, const std::string& fileName,
               std::string& finalPath);

    MainThreadQueue& _queue;
    std::filesystem::path _dir;
    std::atomic<GalleryPermission> _state{GalleryPermission::Granted};
    GalleryPermission _promptAnswer = GalleryPermission::Granted;
};

}  // namespace Engine
