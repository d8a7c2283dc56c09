#pragma once
// Draws the world after LateUpdate: every camera's view of the renderables, then the screen overlays of the
// user interface. A frame whose picture equals the last one is not drawn again (a still screen costs
// nothing).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"

namespace Engine {

class Camera;
class World;

/// Identifies an overlay for RemoveOverlay; 0 is none.
struct OverlayHandle {
    int id = 0;
    explicit operator bool() const { return id != 0; }
};

class RenderSystem : public System {
public:
    /// Draws with a device the caller keeps alive (a window's).
    explicit RenderSystem(RenderDevice& device);
    /// Draws with a device it owns (headless runs and tests).
    explicit RenderSystem(std::unique_ptr<RenderDevice> device);
    ~RenderSystem() override;

    /// The render system of the current world, or null.
    static RenderSystem* Current();

    void EndFrame(World& world) override;

    /// Size of the screen (or headless image) in pixels.
    int ScreenWidth() const;
    int ScreenHeight() const;
    RenderDevice& Device() { return *_device; }

    /// Screen-space drawing over the world; larger orders draw later (on top). The function runs every frame.
    OverlayHandle AddOverlay(int sortingOrder, std::function<void(DrawList&)> draw);
    void RemoveOverlay(OverlayHandle handle);

    /// The commands of a frame of `world` as the screen would show it (also used by screenshots).
    std::vector<DrawCommand> BuildFrame(World& world);
    /// The commands for one camera into a target of the given pixel size.
    std::vector<DrawCommand> BuildCameraView(World& world, const Camera& camera, int width, int height);

    /// The last frame drawn, as RGBA (drawn again on demand, so it is valid after a present).
    Image ReadScreen();
    /// Writes the last frame as PNG; false with a message on standard error when it cannot.
    bool SaveScreenshot(const std::string& path);
    /// Draws the world through `camera` into a new image of its target size (or the screen's size).
    Image CaptureCamera(const Camera& camera);

    /// Whether unchanged frames are skipped (on by default; benchmarks turn it off).
    void SetSkipUnchangedFrames(bool skip) { _skipUnchanged = skip; }
    /// Draws at most one frame in `frames` (the monkey's long runs): every frame's commands are still built
    /// and compared, only the device's work is spared. 1, the default, draws every changed frame.
    void SetDrawEvery(int frames) { _drawEvery = frames < 1 ? 1 : frames; }
    /// Forces the next frame to be drawn.
    void RequestRedraw() { _forceRedraw = true; }
    /// Frames actually drawn (skipped still frames excluded).
    std::int64_t FramesDrawn() const { return _framesDrawn; }
    /// Frames whose EndFrame time is kept: the latest ones only, so a long session holds a fixed amount
    /// (16,384 frames are nine minutes at 30 fps).
    static constexpr std::size_t kFrameTimesKept = std::size_t{1} << 14;
    /// Milliseconds spent in each of the latest EndFrames (at most kFrameTimesKept), oldest first.
    std::vector<float> FrameTimes() const { return FrameTimesSince(0); }
    /// The kept times of the frames after the first `timed` (a FramesTimed() read earlier), oldest first.
    std::vector<float> FrameTimesSince(std::int64_t timed) const;
    /// EndFrames timed since the start, kept or not.
    std::int64_t FramesTimed() const { return _framesTimed; }
    /// Lets go of the device before its owner (the window) goes; the system draws nothing afterwards.
    void ReleaseDevice();
    bool HasDevice() const { return _device != nullptr; }

    /// Frames (one second) after a scene load at which the rasters that no frame since drew are freed: what
    /// the old scene left behind goes, what it shares with the new one stays.
    static constexpr int kSceneSettleFrames = 30;

    /// Expires when this system or its device goes, so components holding device resources know not to free
    /// them.
    std::weak_ptr<const void> LifeToken() const { return _token; }

    /// The window's redraw request (resize, expose) is passed in by the loop through this.
    std::function<bool()> redrawRequested;

private:
    void Init();
    std::uint64_t Hash(const std::vector<DrawCommand>& commands) const;
    void WatchScenes(World& world);

    int _drawEvery = 1;
    std::int64_t _endFrames = 0;
    std::unique_ptr<RenderDevice> _owned;
    RenderDevice* _device;
    struct Overlay {
        int id;
        int order;
        std::function<void(DrawList&)> draw;
    };
    std::vector<Overlay> _overlays;
    int _nextOverlay = 1;
    std::vector<DrawCommand> _last;
    std::uint64_t _lastHash = 0;
    int _lastW = 0, _lastH = 0;
    bool _hasLast = false;
    bool _skipUnchanged = true;
    bool _forceRedraw = false;
    std::int64_t _framesDrawn = 0;
    // A ring of the latest frame times: _framesTimed % kFrameTimesKept is where the next one goes.
    std::vector<float> _frameTimes;
    std::int64_t _framesTimed = 0;
    std::shared_ptr<const void> _token;
    World* _world = nullptr;
    // Scene loads counted by the world's callback (which may outlive this system); after the last one, the
    // device's draw mark and the frame at which what was not drawn since is released.
    std::shared_ptr<int> _sceneLoads = std::make_shared<int>(0);
    World* _watched = nullptr;
    int _seenLoads = 0;
    std::uint64_t _loadMark = 0;
    std::int64_t _releaseAt = -1;
};

}  // namespace Engine
