#pragma once
// The automation driver: one JSON command per line in, exactly one JSON answer line out.
// The wire format is documented in docs/automation.md; fields may be added, none renamed.
#include <chrono>
#include <functional>
#include <iosfwd>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace Engine {
class World;
class GameObject;
class Component;
}  // namespace Engine

namespace Mossaria {

struct EngineContext;

class Driver {
public:
    using Json = nlohmann::json;
    using Command = std::function<Json(const Json& request)>;

    explicit Driver(EngineContext& context);

    /// Handles one line; never throws, always returns exactly one answer.
    Json HandleLine(const std::string& line);
    /// True once a "quit" command was handled.
    bool QuitRequested() const { return _quit; }

    /// Reads commands until end of input or "quit"; answers go to `out`, one line each.
    void Run(std::istream& in, std::ostream& out);
    /// The same from a file descriptor, which it polls so that `SetStopCheck`'s signal ends the wait for a
    /// line as well as a long command.
    void RunFd(int fd, std::ostream& out);

    /// Asked between frames and while waiting for input; true stops the run (SIGINT, SIGTERM).
    void SetStopCheck(std::function<bool()> stop) { _stop = std::move(stop); }
    /// True once "quit" came or the stop check said so.
    bool Stopping() const { return _quit || (_stop && _stop()); }

    /// Adds or replaces a command (modules with their own commands plug in here).
    void AddCommand(const std::string& name, Command command) { _commands[name] = std::move(command); }

    /// Advances one frame the way the game loop does (paced to 30 per second when there is a window).
    void Step();

    /// The world the commands work on.
    Engine::World& GetWorld() { return _world; }
    /// The run's modules (window, platform services).
    EngineContext& Context() { return _context; }

private:
    Json Advance(const Json& r);
    Json Until(const Json& r);
    Json Scene(const Json& r);
    Json Find(const Json& r);
    Json Quit(const Json& r);

    Json Describe(Engine::GameObject& o) const;

    EngineContext& _context;
    Engine::World& _world;
    std::map<std::string, Command> _commands;
    std::function<bool()> _stop;
    std::chrono::steady_clock::time_point _nextFrame{};  // pacing in a window
    bool _quit = false;
};

/// A failure answer: {"ok": false, "error": what}.
nlohmann::json DriverError(const std::string& what);

/// A component's type name as scene files spell it: the registry's name, else its class name.
std::string ComponentName(Engine::World& world, const Engine::Component& c);

}  // namespace Mossaria
