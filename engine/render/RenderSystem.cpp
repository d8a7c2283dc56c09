/*
 * Turns a World into a flat command list each frame and hands it to the RenderDevice only when a
 * redraw is called for. EndFrame drives this: it notes scene loads, runs queued paint work, builds
 * the frame from cameras and then overlays, and compares its hash with that of the last drawn
 * frame. The last drawn list is kept so that ReadScreen can execute it again. The device may be
 * owned or borrowed; after ReleaseDevice, EndFrame, ReadScreen and CaptureCamera return early.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraList.h"
#include "engine/render/PaintLayer.h"
#include "engine/render/Renderable.h"

namespace Engine {

namespace {

// Open water, shown where no camera draws.
constexpr Color kSea{0x1f / 255.0f, 0x6f / 255.0f, 0xb5 / 255.0f, 1};

// Running 64-bit hash that xors in each byte and then multiplies, as FNV-1a does. Value reads an
// object's raw memory, so it suits flat types without padding; a string or vector would contribute
// its pointers instead of its contents.
struct Hasher {
    std::uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i)
            h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void Value(const T& v) {
        Bytes(&v, sizeof v);
    }
};

}  // namespace

// The caller keeps ownership, so the device must outlive its use here.
RenderSystem::RenderSystem(RenderDevice& device) : _device(&device) {
    Init();
}

// Members initialise in declaration order, so _owned has to be declared before _device for this
// get() to see the moved-in pointer.
RenderSystem::RenderSystem(std::unique_ptr<RenderDevice> device)
    : _owned(std::move(device)), _device(_owned.get()) {
    Init();
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::Init() {
    _token = std::make_shared<int>(0);
}

RenderSystem* RenderSystem::Current() {
    World* w = World::Current();
    return w ? w->GetSystem<RenderSystem>() : nullptr;
}

void RenderSystem::ReleaseDevice() {
    // Components holding canvases see the token expire and stop touching the device.
    _token = std::make_shared<int>(0);
    _last.clear();
    _hasLast = false;
    _device = nullptr;
    // Destroys the device only if this system owns it; a borrowed one is merely forgotten.
    _owned.reset();
}

// The default window's size stands in once the device is gone.
int RenderSystem::ScreenWidth() const {
    return _device ? _device->Width() : 1280;
}
int RenderSystem::ScreenHeight() const {
    return _device ? _device->Height() : 800;
}

OverlayHandle RenderSystem::AddOverlay(int sortingOrder, std::function<void(DrawList&)> draw) {
    const int id = _nextOverlay++;
    // Kept sorted by order; equal orders keep the order they were added in.
    auto at = std::upper_bound(_overlays.begin(), _overlays.end(), sortingOrder,
                               [](int order, const Overlay& o) { return order < o.order; });
    _overlays.insert(at, Overlay{id, sortingOrder, std::move(draw)});
    return OverlayHandle{id};
}

void RenderSystem::RemoveOverlay(OverlayHandle handle) {
    std::erase_if(_overlays, [&](const Overlay& o) { return o.id == handle.id; });
}

std::vector<DrawCommand> RenderSystem::BuildCameraView(World& world, const Camera& camera, int width,
                                                       int height) {
    std::vector<DrawCommand> out;
    if (camera.GetClearFlags() == Camera::ClearFlags::SolidColor) {
        DrawCommand& clear = out.emplace_back();
        clear.kind = DrawCommand::Kind::Clear;
        clear.color = camera.BackgroundColor();
    }
    // The floor keeps the division below finite. With a height of 800 and an orthographic size of
    // 5, ppu is 80, and a width of 1280 gives a half width of 8 world units.
    const float half = std::max(camera.OrthographicSize(), 1e-4f);
    const float ppu = static_cast<float>(height) / (2 * half);
    const Vec3 p = camera.GetTransform().Position();
    const float halfW = static_cast<float>(width) / ppu * 0.5f;
    RenderContext context{camera, Rect{p.x - halfW, p.y - half, 2 * halfW, 2 * half}, ppu,
                          Vec2{static_cast<float>(width), static_cast<float>(height)}, _device};

    struct Item {
        float z;
        int order;
        size_t index;
        Renderable* r;
    };
    std::vector<Item> items;
    for (Renderable* r : world.FindObjectsOfType<Renderable>())
        if (r->Enabled())
            items.push_back({r->GetTransform().Position().z, r->SortingOrder(), items.size(), r});
    // Back to front: larger z first (a smaller z is nearer the viewer), then larger orders on top.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.z != b.z) return a.z > b.z;
        if (a.order != b.order) return a.order < b.order;
        // std::sort is not stable, so the index settles ties by the order the objects were found
        // in. Without it, equal items could come out in a different order and change the frame's
        // hash.
        return a.index < b.index;
    });
    for (const Item& item : items)
        item.r->Collect(context, out);
    return out;
}

std::vector<DrawCommand> RenderSystem::BuildFrame(World& world) {
    const int w = ScreenWidth(), h = ScreenHeight();
    std::vector<DrawCommand> out;
    std::vector<Camera*> cameras;
    for (Camera* c : CameraList::Enabled(world))
        if (!c->HasTarget()) cameras.push_back(c);
    // Lower depths come first and are drawn under higher ones. Cameras with a target were left out
    // above; CaptureCamera renders those at their own size.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    if (cameras.empty() || cameras.front()->GetClearFlags() != Camera::ClearFlags::SolidColor) {
        DrawCommand& clear = out.emplace_back();
        clear.kind = DrawCommand::Kind::Clear;
        clear.color = kSea;
    }
    for (Camera* c : cameras) {
        auto view = BuildCameraView(world, *c, w, h);
        std::move(view.begin(), view.end(), std::back_inserter(out));
    }
    // An overlay may remove itself or add another while drawing; walk a copy.
    const auto overlays = _overlays;
    for (const Overlay& o : overlays) {
        DrawList list(_device);
        if (o.draw) o.draw(list);
        auto& cmds = list.Commands();
        std::move(cmds.begin(), cmds.end(), std::back_inserter(out));
    }
    return out;
}

// Lengths go in ahead of the variable-sized data, so bytes cannot shift between neighbouring
// fields unnoticed. Canvas pixels are not read: the revision stands for them, and a canvas change
// that leaves it alone would not trigger a redraw. A new DrawCommand field that affects the
// picture must be added here too.
std::uint64_t RenderSystem::Hash(const std::vector<DrawCommand>& commands) const {
    Hasher h;
    h.Value(commands.size());
    for (const DrawCommand& c : commands) {
        h.Value(c.kind);
        h.Value(c.name.size());
        h.Bytes(c.name.data(), c.name.size());
        h.Value(c.rect);
        h.Value(c.rotation);
        h.Value(c.pivot);
        h.Value(c.flipX);
        h.Value(c.flipY);
        h.Value(c.color);
        h.Value(c.rasterScale);
        h.Value(c.style.size);
        h.Value(c.style.color);
        h.Value(c.style.hAlign);
        h.Value(c.style.vAlign);
        h.Value(c.style.wrap);
        h.Value(c.style.bold);
        h.Value(c.canvas);
        h.Value(c.revision);
        h.Value(c.vertices.size());
        if (!c.vertices.empty()) h.Bytes(c.vertices.data(), c.vertices.size() * sizeof(GeometryVertex));
    }
    return h.h;
}

void RenderSystem::EndFrame(World& world) {
    if (!_device) return;
    const auto start = std::chrono::steady_clock::now();
    _world = &world;
    // Must precede drawing, so that the mark it takes lies before the first frame built after the
    // load.
    WatchScenes(world);
    PaintLayer::ProcessQueued(world);
    std::vector<DrawCommand> frame = BuildFrame(world);
    const std::uint64_t hash = Hash(frame);
    const int w = _device->Width(), h = _device->Height();
    bool redraw =
        _forceRedraw || !_hasLast || !_skipUnchanged || hash != _lastHash || w != _lastW || h != _lastH;
    if (redrawRequested && redrawRequested()) redraw = true;
    // With _drawEvery at 3, calls 0, 3 and 6 are due; it must not be zero. A content change on a
    // skipped call is not lost, since _lastHash still describes the last frame drawn and differs
    // at the next due call.
    const bool due = _endFrames++ % _drawEvery == 0;
    if (!due && _hasLast && !_forceRedraw) redraw = false;
    if (redraw) {
        _device->Execute(frame);
        _device->Present();
        ++_framesDrawn;
        _last = std::move(frame);
        _lastHash = hash;
        _lastW = w;
        _lastH = h;
        _hasLast = true;
        _forceRedraw = false;
    }
    // Only once the new scene has been drawn: before that, nothing tells what it keeps.
    if (_releaseAt >= 0 && _endFrames >= _releaseAt && _device->DrawMark() > _loadMark) {
        // Disarms the release until WatchScenes sees another load.
        _releaseAt = -1;
        _device->ReleaseNotDrawnSince(_loadMark);
    }
    const float ms =
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Fills up first, then acts as a ring where each new time overwrites the oldest. If 4 were
    // kept, the sixth time (_framesTimed at 5) would go to slot 1.
    if (_frameTimes.size() < kFrameTimesKept)
        _frameTimes.push_back(ms);
    else
        _frameTimes[static_cast<std::size_t>(_framesTimed) % kFrameTimesKept] = ms;
    ++_framesTimed;
}

// Returns times oldest first, starting at count `timed` or at the oldest still held. With 6 timed
// and 4 kept, asking from 0 yields numbers 2 to 5; asking from 6 yields nothing.
std::vector<float> RenderSystem::FrameTimesSince(std::int64_t timed) const {
    const std::int64_t oldest = _framesTimed - static_cast<std::int64_t>(_frameTimes.size());
    std::vector<float> out;
    for (std::int64_t i = std::max(timed, oldest); i < _framesTimed; ++i)
        out.push_back(_frameTimes[static_cast<std::size_t>(i) % kFrameTimesKept]);
    return out;
}

void RenderSystem::WatchScenes(World& world) {
    if (_watched != &world) {
        _watched = &world;
        // The callback stays in the world's list and may outlive this system, so it holds a weak
        // pointer to the counter and not `this`.
        std::weak_ptr<int> loads = _sceneLoads;
        world.sceneLoaded.push_back([loads](const std::string&) {
            if (auto n = loads.lock()) ++*n;
        });
    }
    if (*_sceneLoads != _seenLoads) {
        // Several loads between two frames count as one. A load during the settling period moves
        // the mark and restarts the wait.
        _seenLoads = *_sceneLoads;
        _loadMark = _device->DrawMark();
        _releaseAt = _endFrames + kSceneSettleFrames;
    }
}

// Gives the last drawn frame, which can be older than the world's present state when EndFrame
// skipped drawing. If nothing has been drawn yet, a frame is built on the spot.
Image RenderSystem::ReadScreen() {
    if (!_device) return {};
    if (!_hasLast) {
        if (World* w = _world ? _world : World::Current()) _last = BuildFrame(*w);
        _hasLast = true;
    }
    // The back buffer is undefined after a present, so the last frame is drawn again and read at once.
    _device->Execute(_last);
    return _device->ReadPixels();
}

bool RenderSystem::SaveScreenshot(const std::string& path) {
    const Image image = ReadScreen();
    if (image.Empty()) {
        std::fprintf(stderr, "screenshot %s: the screen could not be read\n", path.c_str());
        return false;
    }
    std::string error;
    if (!WritePng(image.ToRgb(), path, &error)) {
        std::fprintf(stderr, "screenshot %s: %s\n", path.c_str(), error.c_str());
        return false;
    }
    return true;
}

// Renders offscreen without touching _last or its hash, so the redraw check is unaffected.
// Overlays and the sea-coloured fallback clear belong to BuildFrame and do not appear here.
Image RenderSystem::CaptureCamera(const Camera& camera) {
    if (!_device) return {};
    const int w = camera.HasTarget() ? camera.TargetWidth() : _device->Width();
    const int h = camera.HasTarget() ? camera.TargetHeight() : _device->Height();
    const auto commands = BuildCameraView(camera.GetWorld(), camera, w, h);
    return _device->RenderToImage(commands, w, h);
}

}  // namespace Engine
