/*
 * Turns lines of JSON into commands on the game world and answers each with one JSON object. Run
 * and RunFd cut their input into lines, HandleLine picks the handler by the request's "do", and
 * the handler reads the world or moves it on. Advance and Until pass game time through Step, one
 * frame at a time, so the world stands still while the next line is awaited. A quit command and a
 * closed window set the same flag, which ends the reading loops and cuts long commands short.
 */
#include "app/driver/Driver.h"

#include <cxxabi.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <istream>
#include <memory>
#include <ostream>
#include <thread>
#include <typeinfo>

#include "app/EngineSetup.h"
#include "app/driver/DriverCommands.h"
#include "app/driver/DriverPoints.h"
#include "engine/core/World.h"
#include "engine/scene/SceneSystem.h"

namespace Mossaria {

using Json = nlohmann::json;

Json DriverError(const std::string& what) {
    return {{"ok", false}, {"error", what}};
}

namespace {

// Longest wait a single command may ask for, in game seconds: a runaway script must not hang CI.
constexpr double kMaxGameSeconds = 3600;

std::string TypeName(const Engine::Component& c) {
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer must release it with free,
    // not delete.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status), std::free);
    // If demangling fails the raw mangled name is used, so the result is never null. A nested name
    // keeps only its last part: "A::B::C" becomes "C".
    std::string s = status == 0 && name ? name.get() : typeid(c).name();
    // Show the class name only, as the scene files spell it.
    if (auto p = s.rfind("::"); p != std::string::npos) s = s.substr(p + 2);
    return s;
}

}  // namespace

// Find compares a request's "component" with this string exactly, so a change of spelling here
// changes which requests match.
std::string ComponentName(Engine::World& world, const Engine::Component& c) {
    if (auto* scene = world.GetSystem<Engine::SceneSystem>()) {
        std::string name = scene->Registry().NameOf(c);
        if (!name.empty()) return name;
    }
    return TypeName(c);
}

namespace {

Json Vec(Engine::Vec3 v) {
    return Json::array({v.x, v.y, v.z});
}

}  // namespace

// The handlers capture this, so the driver must stay where it was made, and the context and its
// world must outlive it. The command groups come after the built-in commands, and a group that
// adds a name already in the map replaces the earlier handler.
Driver::Driver(EngineContext& context) : _context(context), _world(*context.world) {
    _commands["advance"] = [this](const Json& r) { return Advance(r); };
    _commands["until"] = [this](const Json& r) { return Until(r); };
    _commands["scene"] = [this](const Json& r) { return Scene(r); };
    _commands["find"] = [this](const Json& r) { return Find(r); };
    _commands["quit"] = [this](const Json& r) { return Quit(r); };
    AddInputCommands(*this);
    AddUiCommands(*this);
    AddStateCommands(*this);
    AddAudioCommands(*this);
}

Json Driver::HandleLine(const std::string& line) {
    // With exceptions turned off, a parse failure comes back as a discarded value, which has to be
    // tested before anything else is asked of it.
    Json request = Json::parse(line, nullptr, false);
    if (request.is_discarded()) return DriverError("malformed JSON");
    if (!request.is_object()) return DriverError("a command is a JSON object");
    auto it = request.find("do");
    if (it == request.end() || !it->is_string()) return DriverError("missing \"do\"");
    auto command = _commands.find(it->get<std::string>());
    if (command == _commands.end()) return DriverError("unknown command \"" + it->get<std::string>() + "\"");
    // This catches a get of the wrong type, but not a missing key: reading an absent key of a
    // const JSON object is undefined behaviour, not an exception. Handlers therefore test contains
    // first or use value with a default.
    try {
        return command->second(request);
    } catch (const std::exception& e) {
        // A wrong field type in a request (nlohmann's type errors) is the caller's mistake, not a crash.
        return DriverError(std::string("bad request: ") + e.what());
    }
}

void Driver::Run(std::istream& in, std::ostream& out) {
    std::string line;
    while (!_quit && std::getline(in, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // Without the replace handler, a name that is not valid UTF-8 would make dump throw, and
        // this call is outside HandleLine's try. The indent of -1 keeps the answer on one line,
        // and the flush below lets a caller that waits for each answer go on.
        out << HandleLine(line).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
        out.flush();
    }
}

// One read may bring half a line or several, so bytes gather in pending and only complete lines
// are taken from its front.
void Driver::RunFd(int fd, std::ostream& out) {
    std::string pending;
    char buffer[4096];
    bool open = true;
    while (open && !Stopping()) {
        pollfd p{fd, POLLIN, 0};
        // A short timeout: a signal's flag is seen within a fifth of a second even if poll was not woken.
        const int ready = poll(&p, 1, 200);
        if (ready < 0 && errno != EINTR) break;
        // Both a timeout (0) and an interrupted poll go back to the loop's head, where the stop
        // check is asked again.
        if (ready <= 0) continue;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) {
            open = false;  // end of input: a last line without its newline still counts
            // If the input did end in a newline, this adds only an empty line, which is skipped
            // below.
            pending += '\n';
        } else {
            pending.append(buffer, static_cast<size_t>(n));
        }
        size_t end;
        // Asked before each line, so commands that arrived in the same read after a "quit" are not
        // run.
        while (!Stopping() && (end = pending.find('\n')) != std::string::npos) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            out << HandleLine(line).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
            out.flush();
        }
    }
}

void Driver::Step() {
    // A closed window only sets the flag; this frame still ticks, and the callers' loops stop
    // before the next one.
    if (Engine::Window* window = _context.window.get()) {
        // In a window the robot is watched: keep the window alive and play at the game's own pace.
        if (!window->PumpEvents()) _quit = true;
        const auto now = std::chrono::steady_clock::now();
        if (_nextFrame > now) std::this_thread::sleep_until(_nextFrame);
        // Counting from the later of the due time and now keeps a steady pace without a burst of
        // catching up. At 30 frames a second, a frame due at 100 ms but reached at 150 ms puts the
        // next at about 183 ms.
        _nextFrame =
            std::max(_nextFrame, now) + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                            std::chrono::duration<double>(Engine::World::kFrameDuration));
    }
    _world.Tick();
}

// "frames" wins when both fields are given, and with neither a single frame is run.
Json Driver::Advance(const Json& r) {
    std::int64_t frames = 1;
    if (r.contains("frames")) {
        if (!r["frames"].is_number_integer() || r["frames"].get<std::int64_t>() < 0)
            return DriverError("\"frames\" must be a whole number of 0 or more");
        frames = r["frames"].get<std::int64_t>();
    } else if (r.contains("seconds")) {
        if (!r["seconds"].is_number() || !(r["seconds"].get<double>() >= 0))
            return DriverError("\"seconds\" must be a number of 0 or more");
        // Rounded to the nearest frame: at 30 a second, 0.5 seconds is 15 frames and 0.01 seconds
        // is none.
        frames =
            static_cast<std::int64_t>(std::llround(r["seconds"].get<double>() * Engine::World::kFrameRate));
    }
    // A longer request is refused before any frame runs, whereas Until shortens its timeout to the
    // same limit.
    if (frames > static_cast<std::int64_t>(kMaxGameSeconds * Engine::World::kFrameRate))
        return DriverError("at most an hour of game time per command");
    for (std::int64_t i = 0; i < frames && !Stopping(); ++i)
        Step();
    // A stop midway is still answered with ok, so the frame and time tell how far the world really
    // got.
    return {{"ok", true},
            {"frame", _world.FrameCount()},
            {"time", _world.GameTime()},
            {"scene", _world.ActiveSceneName()}};
}

Json Driver::Until(const Json& r) {
    double timeout = 10;
    if (r.contains("timeout")) {
        if (!r["timeout"].is_number() || !(r["timeout"].get<double>() >= 0))
            return DriverError("bad \"timeout\"");
        timeout = std::min(r["timeout"].get<double>(), kMaxGameSeconds);
    }
    // The first condition found wins, in the order scene, name, tag, field; others in the same
    // request are ignored.
    std::function<bool()> holds;
    std::string what;
    if (r.contains("scene")) {
        const std::string scene = r["scene"].get<std::string>();
        holds = [this, scene] { return _world.ActiveSceneName() == scene; };
        what = "scene " + scene;
    } else if (r.contains("name")) {
        const std::string name = r["name"].get<std::string>();
        holds = [this, name] { return _world.Find(name) != nullptr; };
        what = "object named " + name;
    } else if (r.contains("tag")) {
        const std::string tag = r["tag"].get<std::string>();
        holds = [this, tag] { return _world.FindWithTag(tag) != nullptr; };
        what = "object tagged " + tag;
    } else if (r.contains("object") && r.contains("component") && r.contains("field") &&
               r.contains("value")) {
        auto get = _commands.find("get");
        if (get == _commands.end()) return DriverError("field conditions need the \"get\" command");
        Json query = {
            {"do", "get"}, {"object", r["object"]}, {"component", r["component"]}, {"field", r["field"]}};
        const Json want = r["value"];
        // Asks the "get" command anew before each frame. A failed answer counts as not yet, so the
        // object may appear later, but a misspelt field also shows only as a timeout. The value
        // must be exactly equal, which matters for fractions.
        holds = [this, query, want] {
            Json got = _commands["get"](query);
            return got.value("ok", false) && got["value"] == want;
        };
        what = "field " + r["field"].dump();
    } else {
        return DriverError(
            "\"until\" needs \"scene\", \"name\", \"tag\" or \"object\"+\"component\"+\"field\"+\"value\"");
    }
    const double start = _world.GameTime();
    // Tested before the first step: a condition that already holds costs no frame, and a timeout
    // of 0 tests it just once. The small slack keeps rounding in the summed time from adding a
    // frame.
    while (!holds()) {
        if (_world.GameTime() - start >= timeout - 1e-9) return DriverError("timeout waiting for " + what);
        if (Stopping()) return DriverError("stopped while waiting for " + what);
        Step();
    }
    return {{"ok", true},
            {"time", _world.GameTime()},
            {"frame", _world.FrameCount()},
            {"scene", _world.ActiveSceneName()}};
}

Json Driver::Scene(const Json&) {
    // Only persistent objects without a parent are listed, not those beneath them.
    Json persistent = Json::array();
    for (Engine::GameObject* o : _world.Objects())
        if (o->IsPersistent() && !o->GetTransform().Parent()) persistent.push_back(o->Name());
    return {{"ok", true}, {"scene", _world.ActiveSceneName()}, {"persistent", persistent}};
}

Json Driver::Describe(Engine::GameObject& o) const {
    Json components = Json::array();
    for (Engine::Component* c : o.Components())
        components.push_back(ComponentName(_world, *c));
    const Engine::Vec3 position = o.GetTransform().Position();
    const Engine::Vec2 screen = ScreenPointOf(_world, o);
    Json rect = nullptr;  // an object with neither collider nor sprite has no extent on screen
    if (auto r = ScreenRectOf(_world, o)) rect = Json::array({r->x, r->y, r->w, r->h});
    return {{"id", o.Id()},           {"name", o.Name()},
            {"tag", o.Tag()},         {"active", o.ActiveInHierarchy()},
            {"world", Vec(position)}, {"screen", Json::array({screen.x, screen.y})},
            {"rect", rect},           {"components", components}};
}

// The filters narrow each other: an object must pass every one given. With none, all active
// objects are listed, and "inactive" adds the rest.
Json Driver::Find(const Json& r) {
    const bool inactive = r.value("inactive", false);
    Json objects = Json::array();
    for (Engine::GameObject* o : _world.Objects()) {
        if (!inactive && !o->ActiveInHierarchy()) continue;
        if (r.contains("tag") && o->Tag() != r["tag"].get<std::string>()) continue;
        if (r.contains("name") && o->Name() != r["name"].get<std::string>()) continue;
        if (r.contains("component")) {
            const std::string type = r["component"].get<std::string>();
            bool has = false;
            for (Engine::Component* c : o->Components())
                has = has || ComponentName(_world, *c) == type;
            if (!has) continue;
        }
        objects.push_back(Describe(*o));
    }
    return {{"ok", true}, {"objects", objects}};
}

Json Driver::Quit(const Json&) {
    // Only the flag is set here, so the reading loop still writes this answer before it ends.
    _quit = true;
    return {{"ok", true}};
}

}  // namespace Mossaria
