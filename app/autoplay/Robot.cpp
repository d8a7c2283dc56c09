#include "app/autoplay/Robot.h"

#include <cstdio>
#include <filesystem>

#include "app/driver/Driver.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/FieldsJson.h"

namespace Mossaria {

using Json = nlohmann::json;

namespace {

Json Point(Engine::Vec3 p) {
    return Json::array({p.x, p.y});
}

}  // namespace

Robot::Robot(Driver& driver) : _driver(driver) {}

Json Robot::Do(const Json& command) {
    Json answer = _driver.HandleLine(command.dump());
    if (!answer.value("ok", false))
        std::fprintf(stderr, "robot: %s -> %s\n", command.dump().c_str(), answer.dump().c_str());
    return answer;
}

Engine::World& Robot::World() const {
    return _driver.GetWorld();
}

std::string Robot::Scene() const {
    return World().ActiveSceneName();
}

double Robot::Time() const {
    return World().GameTime();
}

std::vector<Engine::GameObject*> Robot::FindWithComponent(const std::string& type) const {
    std::vector<Engine::GameObject*> found;
    for (Engine::GameObject* o : World().Objects()) {
        if (!o->ActiveInHierarchy()) continue;
        for (Engine::Component* c : o->Components())
            if (ComponentName(World(), *c) == type) {
                found.push_back(o);
                break;
            }
    }
    return found;
}

Json Robot::Field(const Engine::GameObject& o, const std::string& component, const std::string& field) {
    Json answer = _driver.HandleLine(
        Json{{"do", "get"}, {"object", o.Id()}, {"component", component}, {"field", field}}.dump());
    return answer.value("ok", false) ? answer["value"] : Json();
}

bool Robot::NamesInFields(Engine::GameObject& o, const std::string& text) const {
    for (Engine::Component* c : o.Components()) {
        const Json fields = Engine::FieldsToJson(*c);
        for (const auto& [name, value] : fields.items())
            if (value.is_string() && value.get<std::string>() == text) return true;
    }
    return false;
}

int Robot::PrefInt(const std::string& key, int fallback) {
    Json answer = Do({{"do", "prefs"}});
    if (!answer.value("ok", false) || !answer["prefs"].contains(key)) return fallback;
    const Json& value = answer["prefs"][key]["value"];
    return value.is_number_integer() ? value.get<int>() : fallback;
}

Json Robot::Widgets() {
    Json answer = Do({{"do", "ui"}});
    return answer.value("ok", false) ? answer["widgets"] : Json::array();
}

void Robot::Wait(double seconds) {
    Do({{"do", "advance"}, {"seconds", seconds}});
}

bool Robot::WaitUntil(const std::function<bool()>& holds, double timeout) {
    const double start = Time();
    while (!holds()) {
        if (Stopping() || Time() - start >= timeout - 1e-9) return false;
        _driver.Step();
    }
    return true;
}

bool Robot::Stopping() const {
    return _driver.Stopping();
}

bool Robot::Tap(const Engine::GameObject& o) {
    return Ok({{"do", "tap"}, {"object", o.Id()}});
}

bool Robot::TapWorld(Engine::Vec3 at) {
    return Ok({{"do", "tap"}, {"world", Point(at)}});
}

bool Robot::Drag(Engine::Vec3 from, Engine::Vec3 to, double seconds) {
    return Ok(
        {{"do", "drag"}, {"from", Point(from)}, {"to", Point(to)}, {"world", true}, {"seconds", seconds}});
}

bool Robot::Click(std::uint64_t widgetId) {
    return Ok({{"do", "click"}, {"id", widgetId}});
}

void Robot::Shot(const std::string& what) {
    if (_shotsDir.empty()) return;
    char number[16];
    std::snprintf(number, sizeof number, "%03d-", ++_shots);
    // Scene and game names are plain identifiers; anything else in them is replaced for the file name.
    std::string name = what;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
    const std::string path = (std::filesystem::path(_shotsDir) / (number + name + ".png")).string();
    if (Ok({{"do", "screenshot"}, {"path", path}}))
        std::fprintf(stderr, "robot: screenshot %s\n", path.c_str());
}

}  // namespace Mossaria
