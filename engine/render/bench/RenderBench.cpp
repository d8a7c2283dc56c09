// The engine drawing 500 tinted sprites (a third flipped), 50 texts and 5 particle systems of 100 particles
// at 1280x800 headless, beside raw SDL making the same draw calls, in the same run. Prints the median and
// 99th percentile frame time of each and their ratio. `--software` compares on SDL's software renderer.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/AssetPaths.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/bench/BenchScene.h"
#include "engine/render/bench/sdl/RawSdlScene.h"

using namespace Engine;
using namespace Engine::Bench;

namespace {

// Nudges every sprite each frame, as the raw side does, so no frame is a still one.
class Wobble : public Component {
public:
    Wobble(Vec2 home, int index) : _home(home), _index(index) {}

protected:
    void Update() override {
        const float dx = std::sin(static_cast<float>(GetWorld().FrameCount() + _index) * 0.05f) * 0.1f;
        GetTransform().SetPosition({_home.x + dx, _home.y, 0});
    }

private:
    Vec2 _home;
    int _index;
};

void BuildEngineScene(World& world) {
    GameObject& cam = world.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.GetTransform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>();
    int i = 0;
    for (const SpriteSpec& sp : Sprites()) {
        GameObject& o = world.CreateObject("sprite");
        o.GetTransform().SetPosition(sp.position);
        o.GetTransform().SetLocalScale({kSpriteScale, kSpriteScale, 1});
        auto& r = o.AddComponent<SpriteRenderer>(SpriteAsset{sp.asset}, sp.tint);
        r.SetFlipX(sp.flipX);
        o.AddComponent<Wobble>(sp.position, i++);
    }
    for (const TextSpec& t : Texts()) {
        GameObject& o = world.CreateObject("text");
        o.GetTransform().SetPosition(t.position);
        o.AddComponent<TextRenderer>(t.text, kTextSize).SetColor(t.color);
    }
    for (int s = 0; s < kSystems; ++s) {
        GameObject& o = world.CreateObject("particles");
        o.GetTransform().SetPosition(SystemPosition(s));
        auto& p = o.AddComponent<ParticleSystem>();
        p.SetBurst(kParticlesEach);
        p.SetRate(0);
        p.SetLifetime(1e6f);
        p.SetSpeed(0.5f);
        p.SetSize(0.2f);
        p.SetStartColor({0.8f, 0.95f, 1, 1});
    }
}

struct Stats {
    double median, p99;
};
Stats Summarise(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) {
        return ms[std::min(ms.size() - 1, static_cast<size_t>(q * static_cast<double>(ms.size() - 1) + 0.5))];
    };
    return {at(0.5), at(0.99)};
}

template <class F>
double TimeMs(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
    bool software = false;
    int rounds = 10, framesPerRound = 60;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--software") == 0) software = true;
        if (std::strcmp(argv[i], "--quick") == 0) rounds = 2, framesPerRound = 10;
    }
    AssetPaths::SetAssetsDir(std::filesystem::path(MOSSARIA_SOURCE_DIR) / "engine/render/tests/data");

    World world;
    world.MakeCurrent();
    auto& render = world.AddSystem(
        std::make_unique<RenderSystem>(RenderDevice::CreateHeadless(kWidth, kHeight, software)));
    render.SetSkipUnchangedFrames(false);
    render.Device().SetDrawOnlyWhenRead(false);  // every frame drawn, as on a screen
    BuildEngineScene(world);
    auto raw = RawSdlScene::Create(software);
    if (!raw) return 1;
    std::printf("backend: %s\n", render.Device().Describe().c_str());

    // Warm up both (textures rasterised, caches filled), then alternate in rounds so drift hits both alike.
    for (int i = 0; i < 30; ++i) {
        world.Tick();
        raw->Frame();
    }
    std::vector<double> engineMs, rawMs, renderMs;
    for (int r = 0; r < rounds; ++r) {
        for (int i = 0; i < framesPerRound; ++i)
            engineMs.push_back(TimeMs([&] { world.Tick(); }));
        for (int i = 0; i < framesPerRound; ++i)
            rawMs.push_back(TimeMs([&] { raw->Frame(); }));
    }
    // The engine's own share: turning the scene into draw commands (no drawing).
    std::vector<double> buildMs;
    for (int i = 0; i < 200; ++i)
        buildMs.push_back(TimeMs([&] { (void)render.BuildFrame(world); }));
    const Stats build = Summarise(buildMs);
    const auto& times = render.FrameTimes();
    renderMs.assign(times.end() - static_cast<long>(engineMs.size()), times.end());
    const Stats e = Summarise(engineMs), w = Summarise(rawMs), rs = Summarise(renderMs);
    std::printf("frames: %zu each; %d sprites, %d texts, %d x %d particles at %dx%d\n", engineMs.size(),
                kSprites, kTexts, kSystems, kParticlesEach, kWidth, kHeight);
    std::printf(
        "engine (whole frame): median %.2f ms, p99 %.2f ms   (render system alone: median %.2f ms, p99 %.2f "
        "ms)\n",
        e.median, e.p99, rs.median, rs.p99);
    std::printf("engine scene to commands alone: median %.3f ms, p99 %.3f ms\n", build.median, build.p99);
    std::printf("raw SDL:              median %.2f ms, p99 %.2f ms\n", w.median, w.p99);
    std::printf("ratio engine/raw:     median %.2fx, p99 %.2fx\n", e.median / w.median, e.p99 / w.p99);
    raw.reset();
    render.ReleaseDevice();
    return 0;
}
