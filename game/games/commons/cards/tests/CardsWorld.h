#pragma once
// A headless world for the card scene tests: scene data with the engine's, the framework's and the card
// model's types, animators, physics and input. Scenes are written in the tests from a few objects (a game
// controller, card templates, a bubble); sounds and voices are written down, with the game time they came.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/scene/SceneSystem.h"
#include "game/audio/AudioIdentifier.h"
#include "game/games/commons/CommonsRegistration.h"
#include "game/games/commons/FrameworkRegistration.h"
#include "game/games/commons/GameAudio.h"
#include "game/games/commons/cards/Card.h"
#include "game/games/commons/cards/CardsRegistration.h"
#include "game/tests/GameTestWorld.h"

namespace CardsTest {

using Quillfin::Audio::AudioIdentifier;
namespace Cards = Quillfin::Games::TheRightPicture::Cards;

/// One sound or voice as the card code asked for it.
struct Played {
    AudioIdentifier id;
    bool scene;  // through the scene's audio (a card's own voice, a series name)
    double time;
};

/// The JSON of one scene object.
inline std::string Object(const std::string& id, const std::string& components,
                          const std::string& extra = "") {
    return "{\"id\": \"" + id + "\", \"name\": \"" + id + "\"" + (extra.empty() ? "" : ", " + extra) +
           ", \"components\": [" + components + "]}";
}

/// A card template of `variant` with its animator, particles and picture, under the id `id`; `fields` are
/// more fields of the variant.
inline std::string CardTemplate(const std::string& id, const std::string& variant,
                                const std::string& fields = "") {
    return Object(id,
                  "{\"type\": \"" + variant + "\", \"fields\": {\"Animator\": \"" + id +
                      "\", \"Particles\": \"" + id + "-sparkles\", \"Picture\": \"" + id + "-picture\"" +
                      (fields.empty() ? "" : ", " + fields) +
                      "}}, {\"type\": \"Animator\", \"fields\": {\"_controller\": \"card\"}}, "
                      "{\"type\": \"BoxCollider2D\", \"fields\": {\"_size\": [1.6, 2.2]}}",
                  "\"template\": true") +
           ",\n" +
           Object(id + "-sparkles", "{\"type\": \"ParticleSystem\", \"fields\": {\"_playOnAwake\": false}}",
                  "\"parent\": \"" + id + "\"") +
           ",\n" + Object(id + "-front", "", "\"parent\": \"" + id + "\"") + ",\n" +
           Object(id + "-picture",
                  "{\"type\": \"SpriteChild\", \"fields\": {\"_spriteRenderer\": \"" + id +
                      "-sprite\"}}, {\"type\": \"Animator\", \"fields\": {\"_controller\": \"appear\"}}",
                  "\"parent\": \"" + id + "-front\"") +
           ",\n" +
           Object(id + "-sprite",
                  "{\"type\": \"SpriteRenderer\", \"fields\": {\"_sprite\": \"commons/hand\"}}",
                  "\"parent\": \"" + id + "-picture\"");
}

/// `count` card data entries named d0, d1, ..., each with its own voice (the digits from Zero).
inline std::string CardsData(int count) {
    std::string list;
    for (int i = 0; i < count; ++i) {
        if (i) list += ", ";
        list += "{\"Id\": \"d" + std::to_string(i) + "\", \"Sprite\": \"commons/hand\", \"Position\": [0, " +
                std::to_string(0.01 * i) + ", 0], \"Scale\": [0.5, 0.5, 1], \"AudioIdentifier\": " +
                std::to_string(static_cast<int>(AudioIdentifier::Zero) + i % 10) + "}";
    }
    return Object("data",
                  "{\"type\": \"CardsDataController\", \"fields\": {\"_cardsData\": [" + list + "]}}");
}

/// A bubble with its bone; `appear` is its _appearOnCreate.
inline std::string BubbleObjects(bool appear = true) {
    return Object("bubble",
                  std::string("{\"type\": \"Bubble\", \"fields\": {\"_bigBubbleBone\": \"bone\", "
                              "\"_appearOnCreate\": ") +
                      (appear ? "true" : "false") +
                      "}}, {\"type\": \"Animator\", \"fields\": {\"_controller\": \"hidden\"}}",
                  "\"transform\": {\"position\": [-6, 3, 0]}") +
           ",\n" + Object("bone", "", "\"parent\": \"bubble\", \"transform\": {\"position\": [0.5, 0.5, 0]}");
}

class CardsWorld : public ::testing::Test {
protected:
    static constexpr int kFps = Engine::World::kFrameRate;
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;

    void SetUp() override {
        world = std::make_unique<Engine::World>();
        world->MakeCurrent();
        auto& scenes = GameTest::InstallSceneData(*world, false);
        registry = &scenes.Registry();
        Quillfin::Games::Commons::RegisterFrameworkComponents(*registry);
        Quillfin::Games::Commons::RegisterCommonsComponents(*registry);
        Cards::RegisterCardComponents(*registry);
        input = &GameTest::AddPlaySystems(*world, kWidth, kHeight);
        Quillfin::Games::Commons::GameAudio::SetPlayer([this](AudioIdentifier id, bool scene) {
            played.push_back({id, scene, world->GameTime()});
        });
    }
    void TearDown() override {
        Quillfin::Games::Commons::GameAudio::SetPlayer(nullptr);
        world.reset();
    }

    /// Loads a scene of these objects (JSON, comma-separated) as the game would switch to it.
    void LoadObjects(const std::string& objects) {
        Engine::SceneLoader* loader = &Engine::SceneSystem::Of(*world)->Loader();
        const std::string name = "Cards" + std::to_string(++_scenes);
        const std::string text = "{\"objects\": [\n" + objects + "\n]}";
        world->RegisterScene(name, [loader, text, name](Engine::World&) {
            Engine::AssetProblems problems;
            loader->LoadText(text, name + ".json", problems);
            for (const auto& p : problems)
                ADD_FAILURE() << p.Line();
        });
        ASSERT_TRUE(world->LoadSceneNow(name));
    }

    // Without a camera the screen shows a half-height of 5 world units around the origin.
    static Engine::Vec2 ToScreen(Engine::Vec3 p) {
        const float ppu = kHeight / 10.0f;
        return {kWidth / 2.0f + p.x * ppu, kHeight / 2.0f - p.y * ppu};
    }
    /// Fingers landing in one frame at these points, lifted together the next.
    void TapAll(const std::vector<Engine::Vec3>& points) {
        for (Engine::PointerPhase phase : {Engine::PointerPhase::Began, Engine::PointerPhase::Ended}) {
            int finger = 0;
            for (Engine::Vec3 at : points) {
                Engine::PointerEventData e;
                e.finger = finger++;
                e.phase = phase;
                e.screen = ToScreen(at);
                input->Inject(e);
            }
            world->Tick();
        }
    }
    void Tap(Engine::Vec3 at) { TapAll({at}); }
    void Tap(const Cards::Card& card) { Tap(card.GetTransform().Position()); }
    void Seconds(double s) { world->RunFrames(static_cast<int>(s * kFps + 0.5)); }

    /// How many of `id` were played, and when the first came (a negative time when none).
    int Count(AudioIdentifier id) const {
        int n = 0;
        for (const Played& p : played)
            n += p.id == id;
        return n;
    }
    double FirstTime(AudioIdentifier id) const {
        for (const Played& p : played)
            if (p.id == id) return p.time;
        return -1;
    }

    std::unique_ptr<Engine::World> world;
    Engine::ComponentRegistry* registry = nullptr;
    Engine::InputSystem* input = nullptr;
    std::vector<Played> played;

private:
    int _scenes = 0;
};

}  // namespace CardsTest
