#pragma once
// The monkey: random presses of every kind, across every scene, as a child (or three) would make them.
// Repeatable from its seed; reports what it did and the first failure with the command that replays it.
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {
class World;
}  // namespace Engine

namespace Mossaria {

/// What a run did.
struct MonkeyReport {
    std::int64_t events = 0;           // events sent
    std::int64_t frames = 0;           // frames run
    double seconds = 0;                // wall-clock time of the run
    std::set<std::string> scenesSeen;  // scenes that were active at some point
    std::string failure;               // empty when nothing went wrong
    std::int64_t failedAtEvent = -1;   // the event during which the failure showed

    double EventsPerSecond() const { return seconds > 0 ? static_cast<double>(events) / seconds : 0; }
};

class Monkey {
public:
    /// Kinds of event, drawn with fixed weights.
    enum class Kind { Tap, Drag, LongPress, Widget, Back, Next, SceneChange, Count };

    /// `world` must hold the game's systems with its first scene loaded; `scenes` are what scene changes
    /// pick.
    Monkey(Engine::World& world, std::uint64_t seed, std::vector<std::string> scenes);

    /// Scene files (assets/scenes/*.json) and the catalogue's game ids, sorted, without repeats.
    static std::vector<std::string> AllScenes();

    /// Sends `events` events and runs the frames between them; stops at the first failure.
    MonkeyReport Run(std::int64_t events);

    /// The one line that says how the run went (events per second, scenes, failure and its replay).
    static std::string Summary(const MonkeyReport& report, std::uint64_t seed);

private:
    void Send(Kind kind);
    void Press(const std::vector<Engine::Vec2>& points, int holdFrames,
               const std::vector<Engine::Vec2>& moveTo);
    bool PressWidgetNamed(const std::vector<std::string>& words);
    void ChangeScene();
    void Frame();
    std::string CheckWorld();

    Engine::Vec2 RandomPoint();
    int Uniform(int lo, int hiInclusive);

    Engine::World& _world;
    std::mt19937_64 _random;
    std::vector<std::string> _scenes;
    std::set<std::string> _games;  // catalogue ids among the scenes
    MonkeyReport* _report = nullptr;
};

/// The seed of a monkey run: `given`, or one drawn now; either way the game's random draws are seeded with
/// it.
std::uint64_t ChooseMonkeySeed(std::optional<std::uint64_t> given);
/// `mossaria --monkey N`: runs the monkey over every scene, prints its summary; 0 without failure, else 1.
int RunMonkey(Engine::World& world, std::int64_t events, std::uint64_t seed);

}  // namespace Mossaria
