#include "app/EngineSetup.h"

#include <cstdio>
#include <limits>

#include "engine/anim/AnimationAssetCheck.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/RegisterAnimComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RegisterAudioComponents.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/sdl/SdlInputBackend.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/Localization.h"
#include "engine/platform/PlatformPaths.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/StringTableCheck.h"
#include "engine/render/PaintLayer.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneSystem.h"
#include "engine/ui/RegisterUIComponents.h"
#include "engine/ui/UISystem.h"
#include "game/audio/AudioCatalogue.h"
#include "game/audio/AudioCatalogueCheck.h"
#include "game/games/commons/cards/CardsAssetCheck.h"

namespace Mossaria {

// Each module wires itself in its own section below, in the order of the engine's layers.

namespace {
// --- platform: where this run's profile lives ----------------------------------------------------
std::filesystem::path PlatformProfileDir(const Options& options) {
    return options.profileDir.empty() ? Engine::PlatformPaths::DefaultProfileDir()
                                      : std::filesystem::path(options.profileDir);
}
}  // namespace

bool InstallEngine(EngineContext& context, const Options& options) {
    // --- render: the window (absent when headless) ---------------------------------------------
    if (!options.headless) {
        std::string error;
        Engine::WindowOptions wo;
        wo.fullscreen = options.fullscreen;
        wo.kiosk = options.kiosk;
        context.window = Engine::Window::Open(wo, error);
        if (!context.window) {
            std::fprintf(stderr,
                         "mossaria: no window could be opened (%s).\n"
                         "Run with --headless to play without a display, or under xvfb-run.\n",
                         error.c_str());
            return false;
        }
        auto& render =
            context.world->AddSystem(std::make_unique<Engine::RenderSystem>(context.window->Device()));
        Engine::Window* window = context.window.get();
        render.redrawRequested = [window] { return window->TakeRedrawRequest(); };
    } else {
        // Headless runs draw the very same frames into an image (for --screenshot and tests).
        auto device = Engine::RenderDevice::CreateHeadless(1280, 800);
        if (!device) {
            std::fprintf(stderr, "mossaria: no headless renderer could be made\n");
            return false;
        }
        context.world->AddSystem(std::make_unique<Engine::RenderSystem>(std::move(device)));
    }
    // --- scene ---------------------------------------------------------------------------------
    // Scene names without a code builder load assets/scenes/NAME.json, read with every module's types.
    RegisterEngineData(Engine::SceneSystem::Install(*context.world).Registry());
    // --- anim: animators advance after the frame's sequences, 1/30 s a frame ---------------------
    context.world->AddSystem(std::make_unique<Engine::AnimatorSystem>());
    // --- physics -------------------------------------------------------------------------------
    // One Box2D step a frame, before Update; contacts are delivered right after it.
    context.world->AddSystem(std::make_unique<Engine::PhysicsSystem>(*context.world));
    // --- input ---------------------------------------------------------------------------------
    // Pointer and text events are dispatched at the start of each frame; the window's SDL events feed
    // them, headless runs only get injected ones (driver, robot, tests).
    {
        auto& input = context.world->AddSystem(std::make_unique<Engine::InputSystem>(*context.world));
        if (context.window) {
            input.SetScreenSize(context.window->Width(), context.window->Height());
            context.world->AddSystem(std::make_unique<Engine::SdlInputBackend>(input));
        }
        // Paint layers watch the world's presses from the lowest order: a press a widget took never paints,
        // and the stroke is only watched, so pieces under a paint area still get their touches.
        Engine::World* world = context.world;
        input.AddPointerInterceptor(
            std::numeric_limits<int>::min(), [world](const Engine::PointerEventData& e) {
                const auto phase = e.phase == Engine::PointerPhase::Began ? Engine::PaintLayer::Phase::Began
                                   : e.IsEnd()                            ? Engine::PaintLayer::Phase::Ended
                                                                          : Engine::PaintLayer::Phase::Moved;
                Engine::PaintLayer::DispatchPointer(*world, e.finger, phase, e.world.XY());
                return false;
            });
    }
    // --- ui ------------------------------------------------------------------------------------
    // Canvases draw over the world and take the pointer before it; the system hooks into the render and
    // input systems (now or as soon as they are there).
    context.world->AddSystem(std::make_unique<Engine::UISystem>(*context.world));
    // --- audio ---------------------------------------------------------------------------------
    {
        // Headless runs play on the game clock without a device, exactly as a window's sound would.
        auto& audio = Engine::AudioSystem::Install(*context.world, options.headless);
        // Voices speak the selected language; asked at each play, so a change needs no notice.
        audio.Clips().SetLocaleProvider([] {
            const auto* localization = Engine::Localization::Current();
            return localization ? localization->SelectedLocale().code : std::string();
        });
        // The play log names what it plays by the game's identifiers.
        audio.SetClipDescriber([](const std::string& clip) {
            const auto* row = Quillfin::Audio::FindAudioByClip(clip);
            if (!row) return std::pair{-1, -1};
            return std::pair{static_cast<int>(row->identifier), static_cast<int>(row->type)};
        });
    }
    // --- platform ------------------------------------------------------------------------------
    {
        Engine::PlatformConfig config;
        config.profileDir = PlatformProfileDir(options);
        config.cloudDir = options.cloudDir;  // no --cloud: the player is never signed in
        config.galleryDir = options.galleryDir.empty() ? Engine::PlatformPaths::DefaultGalleryDir()
                                                       : std::filesystem::path(options.galleryDir);
        config.stringsDir = Engine::AssetPaths::AssetsDir() / "strings";
        context.platform = std::make_shared<Engine::PlatformServices>(*context.world, config);
    }
    return true;
}

bool HandOverToRunningGame(const Options& options, int& exitCode) {
    // --- platform: a link for the game already running with this profile -------------------------
    if (options.url.empty()) return false;
    std::string error;
    switch (Engine::LaunchLink::HandOverToRunningGame(PlatformProfileDir(options), options.url, error)) {
        case Engine::LaunchLink::HandOver::NoRunningGame:
            return false;
        case Engine::LaunchLink::HandOver::Delivered:
            std::printf("mossaria: the link went to the game already running\n");
            exitCode = 0;
            return true;
        case Engine::LaunchLink::HandOver::Refused:
        case Engine::LaunchLink::HandOver::Failed:
            break;
    }
    // Starting a second game on the same profile would have two writers of one preference file.
    std::fprintf(stderr, "mossaria: a game runs with this profile but did not take the link (%s)\n",
                 error.c_str());
    exitCode = 1;
    return true;
}

void RegisterEngineData(Engine::ComponentRegistry& registry) {
    // Each module adds its types here (RegisterXxxComponents(registry)) and its file checks
    // (Engine::AssetCheck::AddChecker), one section each.
    // --- scene ---------------------------------------------------------------------------------
    // --- render --------------------------------------------------------------------------------
    Engine::RegisterRenderComponents(registry);
    // --- anim ----------------------------------------------------------------------------------
    Engine::RegisterAnimComponents(registry);
    Engine::AddAnimationAssetChecks();
    // --- physics -------------------------------------------------------------------------------
    Engine::RegisterPhysicsComponents(registry);
    // --- input ---------------------------------------------------------------------------------
    // --- ui ------------------------------------------------------------------------------------
    Engine::RegisterUIComponents(registry);
    // --- audio ---------------------------------------------------------------------------------
    Engine::RegisterAudioComponents(registry);
    Engine::AddAudioAssetChecks();
    Quillfin::Audio::AddAudioCatalogueCheck();
    Quillfin::Games::TheRightPicture::Cards::AddCardsAssetCheck();
    // --- platform ------------------------------------------------------------------------------
    Engine::RegisterStringTableCheck();
    (void)registry;
}

void ShutdownEngine(EngineContext& context, const Options& options) {
    // --- render: the last frame as PNG ---------------------------------------------------------
    if (auto* render = context.world->GetSystem<Engine::RenderSystem>()) {
        if (!options.screenshot.empty() && render->SaveScreenshot(options.screenshot))
            std::printf("mossaria: screenshot written to %s\n", options.screenshot.c_str());
        // The window goes before the world: nothing may draw with its renderer after this.
        render->ReleaseDevice();
    }
    // --- platform: flush the preference store --------------------------------------------------
    // Reached at a normal end, a closed window, Application::Quit, SIGINT and SIGTERM (the clean stop).
    if (context.platform) context.platform->Shutdown();
}

}  // namespace Mossaria
