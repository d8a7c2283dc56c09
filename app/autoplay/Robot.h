#pragma once
// What the robot child can do: look at the screen and touch it, through the automation driver's commands,
// so it takes exactly the paths an outside test script takes. Solvers play games through it.
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"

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
    /// A tap on the object's position, or on a world point.
    bool Tap(const Engine::GameObject& o);
    bool TapWorld(Engine::Vec3 at);
    /// A drag between world points, the finger moving every frame for `seconds`.
    bool Drag(Engine::Vec3 from, Engine::Vec3 to, double seconds = 0.5);
    /// Press and release on a widget, by its object id.
    bool Click(std::uint64_t widgetId);

    /// When set, a screenshot of each new screen goes into this folder (numbered, named by the scene).
    void SetShotsDir(std::string dir) { _shotsDir = std::move(dir); }
    /// Takes a screenshot now if shots are on, named after `what`.
    void Shot(const std::string& what);

private:
    bool Ok(const Json& command) { return Do(command).value("ok", false); }

    Driver& _driver;
    std::string _shotsDir;
    int _shots = 0;
};

}  // namespace Mossaria
