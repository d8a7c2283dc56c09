#include "game/GameRegistration.h"

#include <cstdio>
#include <filesystem>

#include "engine/core/World.h"
#include "engine/scene/SceneSystem.h"
#include "game/Families.h"
#include "game/audio/AudioRegistration.h"
#include "game/data/DataRegistration.h"
#include "game/data/GameCatalogue.h"
#include "game/games/commons/CommonsRegistration.h"
#include "game/games/commons/FrameworkRegistration.h"
#include "game/progress/ProgressRegistration.h"
#include "game/settings/SettingsRegistration.h"
#include "game/shell/GamesHelper.h"
#include "game/shell/ShellRegistration.h"

namespace Quillfin {

namespace {

// The scene every game id opens until that game's own scene file exists.
constexpr const char* kPlaceholderScene = "GamePlaceholder";

// The scene files a family keeps in its own folder: <dir>/<name>.json.
void AddFamilyScenes(Engine::World& world, Engine::SceneLoader& loader, const GameFamily& family) {
    const std::filesystem::path dir = family.scenesDir;
    world.AddSceneProvider(
        [&loader, dir, name = std::string(family.name)](Engine::World&, const std::string& scene) {
            if (!Engine::SceneLoader::IsSafeName(scene)) return false;
            const std::filesystem::path path = dir / (scene + ".json");
            std::string text;
            if (!Engine::SceneLoader::ReadFile(path.string(), text)) return false;
            Engine::AssetProblems problems;
            const std::string file = name + "/scenes/" + scene + ".json";
            loader.LoadText(text, file, problems);
            for (const Engine::AssetProblem& p : problems)
                std::fprintf(stderr, "%s\n", p.Line().c_str());
            return true;
        });
}

}  // namespace

void RegisterGame(Engine::World& world) {
    Engine::SceneSystem* scenes = Engine::SceneSystem::Of(world);
    if (!scenes) {
        std::fprintf(stderr, "mossaria: the game needs the scene system to read its scenes\n");
        return;
    }
    // Every game module's component types, for the scene files.
    Engine::ComponentRegistry& registry = scenes->Registry();
    Audio::RegisterGameAudioComponents(registry);
    Data::RegisterDataComponents(registry);
    UI::RegisterShellComponents(registry);
    UI::Settings::RegisterSettingsComponents(registry);
    Games::Commons::RegisterFrameworkComponents(registry);
    Games::Commons::RegisterCommonsComponents(registry);
    RegisterProgressComponents(registry);
    // Each game family from its folder (the shared card model among them).
    for (const GameFamily& family : GameFamilies())
        family.registerComponents(registry);

    // Scene files come first (the scene system's provider, then the families' folders); a game id without
    // one gets the placeholder, named by the id so that the game's own lookups (its id, its successes)
    // already work.
    Engine::SceneLoader* loader = &scenes->Loader();
    for (const GameFamily& family : GameFamilies())
        if (*family.scenesDir) AddFamilyScenes(world, *loader, family);
    world.AddSceneProvider(
        [loader, catalogue = Data::GameCatalogue::Build()](Engine::World&, const std::string& name) {
            const bool game = catalogue.Contains(name) || name == Utils::GamesHelper::PlayPianoMelody;
            if (!game) return false;
            Engine::AssetProblems problems;
            const bool found = loader->LoadScene(kPlaceholderScene, problems);
            for (const Engine::AssetProblem& p : problems)
                std::fprintf(stderr, "%s\n", p.Line().c_str());
            return found;
        });
}

std::string FirstScene() {
    return "Loading";
}

}  // namespace Quillfin
