#pragma once
// What the robot child can do: look at the screen and touch it, through the automation driver's commands,
// so it takes exactly the paths an outside test script takes. Solvers play games through it.
#include <array>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace Engine {
class World;
class GameObject;
}  // namespace Engine

namespace Mossaria {

class Driver;

class Robot {
public:
    using Json = nlohmann::json;

    explicit Robot(Driver& driver);

    /// Runs one driver command; a failed one is reported on standard error and returned as it came.
    Json Do(const Json& command);

    // --- looking ---------------------------------------------------------------------------------
    /// The world, to look at (objects, tags, positions). Never change it: act through the touches.
    Engine::World& World() const;
    std::string Scene() const;
    /// Game seconds since the start.
    double Time() const;
    /// Active objects carrying a component of that registered type name.
    std::vector<Engine::GameObject*> FindWithComponent(const std::string& type) const;
    /// A serialised field of the object's component (references as ids), or null when it has none.
    Json Field(const Engine::GameObject& o, const std::string& component, const std::string& field);
    /// True when a serialised string field of one of the object's components is exactly `text`.
    bool NamesInFields(Engine::GameObject& o, const std::string& text) const;
    /// An int preference read through "prefs", or `fallback` when the key is absent.
    int PrefInt(const std::string& key, int fallback);
    /// The visible widgets as "ui" lists them.
    Json Widgets();

    // --- waiting ---------------------------------------------------------------------------------
    /// Lets `seconds` of game time pass.
    void Wait(double seconds);
    /// Steps frames until `holds` is true (true) or `timeout` game seconds passed or a stop came (false).
    bool WaitUntil(const std::function<bool()>& holds, double timeout);
    /// True once a signal or "quit" asked the run to end.
    bool Stopping() const;

    // --- touching --------------------------------------------------------------------------------
    /// Taps, drags and clicks use finger 0 and are refused while Press holds it down.
    /// A tap on the object's position, or on a world point.
    bool Tap(const Engine::GameObject& o);
    bool TapWorld(Engine::Vec3 at);
    /// A drag between world points, the finger moving every frame for `seconds`.
    bool Drag(Engine::Vec3 from, Engine::Vec3 to, double seconds = 0.5);
    /// Press and release on a widget, by its object id.
    bool Click(std::uint64_t widgetId);

    // --- hands: presses held across frames -------------------------------------------------------
    /// Fingers 0, 1 and 2, as the screen follows them.
    static constexpr int kFingers = 3;
    /// Each runs one frame. A finger is pressed, moved any number of times and released, with as much
    /// looking and waiting in between as the game needs (a swim button held until the fish is there).
    /// Pressing a finger that is down, or moving or releasing one that is up, is refused (false).
    bool Press(Engine::Vec3 at, int finger = 0);
    bool Move(Engine::Vec3 to, int finger = 0);
    /// Lifts the finger where it is.
    bool Release(int finger = 0);
    bool IsDown(int finger) const;
    /// Lifts every finger still down (a solver that gave up mid-press leaves none behind).
    void ReleaseAll();

    /// One finger's part of a frame that several fingers share.
    struct FingerStep {
        enum class Phase { Press, Move, Release };
        int finger = 0;
        Phase phase = Phase::Press;
        Engine::Vec3 at{};  // unused for Release: the finger lifts where it is
    };
    /// Up to three fingers' steps landing in the same frame (a three-finger press); each finger at most
    /// once. Checked first as Press, Move and Release are: nothing is sent when one is refused.
    bool Together(const std::vector<FingerStep>& steps);

    /// A stroke along the polyline: pressed on the first point, moving at `speed` world units a second
    /// (one move a frame, through every point), released on the last. At most 60 s long.
    bool Stroke(const std::vector<Engine::Vec3>& points, float speed, int finger = 0);

    /// Scribbles back and forth over `area` (world units, rows `spacing` apart, at `speed`) in one long
    /// press of finger 0 until `done` holds, looking after every row; false when `timeout` game seconds
    /// pass first. A finger 0 already down goes on with its press from where it is.
    bool ScribbleUntil(Engine::Rect area, float spacing, const std::function<bool()>& done, double timeout,
                       float speed = 12);
    /// Scribbles over the paint layer on `layer` (its sprite's area, rows a brush apart) until it reports
    /// `fraction` covered: at least that much for a layer that paints, at most that much for one that
    /// erases (the oil wiped away). The press lands where it paints (a stroke begins on the picture only).
    /// False without a paint layer, when no press paints, or when `timeout` passes first.
    bool Scribble(const Engine::GameObject& layer, float fraction, double timeout = 60);
    /// The covered fraction the object's paint layer reports, or a negative number without one.
    static float CoveredFraction(const Engine::GameObject& layer);

    // --- ears ------------------------------------------------------------------------------------
    /// One sound or voice that started playing.
    struct Heard {
        std::string name;  // the game's audio name ("Do", "Welcome"), else the clip
        std::string type;  // "SoundEffect", "Voice", "Music", or empty when unknown
        std::string clip;
        double time = 0;  // game seconds when it started
    };
    /// What started playing at or after game time `since`, oldest first. The robot keeps what it heard,
    /// so asking twice gives the same again.
    std::vector<Heard> HeardSince(double since);
    /// The same, only the names and only those of `type` (all types when empty).
    std::vector<std::string> NamesHeardSince(double since, const std::string& type = {});

    /// When set, a screenshot of each new screen goes into this folder (numbered, named by the scene).
    void SetShotsDir(std::string dir) { _shotsDir = std::move(dir); }
    /// Takes a screenshot now if shots are on, named after `what`.
    void Shot(const std::string& what);

private:
    bool Ok(const Json& command) { return Do(command).value("ok", false); }
    bool FirstFingerFree() const;
    // Sends the steps as one "touch" and keeps the fingers' state.
    bool SendSteps(const std::vector<FingerStep>& steps);

    Driver& _driver;
    std::array<bool, kFingers> _down{};
    std::array<Engine::Vec3, kFingers> _at{};
    std::vector<Heard> _heard;
    std::string _shotsDir;
    int _shots = 0;
};

}  // namespace Mossaria
