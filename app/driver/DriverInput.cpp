// touch, tap, drag and click: pointer events injected through the input system exactly as a device sends
// them, one frame apart (several fingers' in one frame when they land together), so the UI and the game
// see nothing a real finger would not make.
#include <cmath>
#include <optional>
#include <vector>

#include "app/driver/Driver.h"
#include "app/driver/DriverCommands.h"
#include "app/driver/DriverPoints.h"
#include "app/driver/DriverUi.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"

namespace Mossaria {

using Json = nlohmann::json;

namespace {

// Longest gesture one command may ask for, in game seconds.
constexpr double kMaxGestureSeconds = 60;

std::optional<Engine::PointerPhase> PhaseOf(const std::string& name) {
    if (name == "began") return Engine::PointerPhase::Began;
    if (name == "moved") return Engine::PointerPhase::Moved;
    if (name == "ended") return Engine::PointerPhase::Ended;
    if (name == "cancelled") return Engine::PointerPhase::Cancelled;
    return std::nullopt;
}

Json ScreenJson(Engine::Vec2 p) {
    return Json::array({p.x, p.y});
}

class Fingers {
public:
    explicit Fingers(Driver& driver) : _driver(driver) {}

    struct Event {
        int finger = 0;
        Engine::PointerPhase phase = Engine::PointerPhase::Began;
        Engine::Vec2 screen{};
    };

    // Sends one event and runs the frame that dispatches it.
    bool Send(int finger, Engine::PointerPhase phase, Engine::Vec2 screen) {
        return SendTogether({{finger, phase, screen}});
    }

    // Sends the events in order and runs one frame that dispatches them all, as fingers landing together.
    bool SendTogether(const std::vector<Event>& events) {
        Engine::InputSystem* input = _driver.GetWorld().GetSystem<Engine::InputSystem>();
        if (!input) return false;
        for (const Event& event : events) {
            Engine::PointerEventData e;
            e.finger = event.finger;
            e.phase = event.phase;
            e.screen = event.screen;
            input->Inject(e);
        }
        _driver.Step();
        return true;
    }

    Json Tap(int finger, Engine::Vec2 screen) {
        if (!Send(finger, Engine::PointerPhase::Began, screen)) return DriverError("no input system");
        Send(finger, Engine::PointerPhase::Ended, screen);
        return {{"ok", true}, {"screen", ScreenJson(screen)}, {"time", _driver.GetWorld().GameTime()}};
    }

    Json Drag(int finger, Engine::Vec2 from, Engine::Vec2 to, double seconds) {
        const auto frames = std::max<std::int64_t>(1, std::llround(seconds * Engine::World::kFrameRate));
        if (!Send(finger, Engine::PointerPhase::Began, from)) return DriverError("no input system");
        for (std::int64_t i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            Send(finger, Engine::PointerPhase::Moved,
                 {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
        Send(finger, Engine::PointerPhase::Ended, to);
        return {{"ok", true}, {"frames", frames}, {"time", _driver.GetWorld().GameTime()}};
    }

private:
    Driver& _driver;
};

std::optional<int> FingerOf(const Json& r, std::string& error) {
    if (!r.contains("finger")) return 0;
    if (!r["finger"].is_number_integer() || r["finger"].get<int>() < 0 ||
        r["finger"].get<int>() >= Engine::InputSystem::kMaxFingers) {
        error = "\"finger\" must be 0, 1 or 2";
        return std::nullopt;
    }
    return r["finger"].get<int>();
}

// One finger's phase and point, from a "touch" request or one entry of its "fingers".
std::optional<Fingers::Event> TouchEvent(Engine::World& world, const Json& r, std::string& error) {
    if (!r.is_object()) {
        error = "each of \"fingers\" must be an object";
        return std::nullopt;
    }
    auto finger = FingerOf(r, error);
    if (!finger) return std::nullopt;
    auto phase = PhaseOf(r.value("phase", std::string()));
    if (!phase) {
        error = "\"phase\" must be began, moved, ended or cancelled";
        return std::nullopt;
    }
    auto at = PointOf(world, r, error);
    if (!at) return std::nullopt;
    return Fingers::Event{*finger, *phase, *at};
}

// The events of a "touch": one finger, or up to three in "fingers" for the same frame. All are checked
// before any is sent, so a bad entry sends nothing.
std::optional<std::vector<Fingers::Event>> TouchEvents(Engine::World& world, const Json& r,
                                                       std::string& error) {
    if (!r.contains("fingers")) {
        auto one = TouchEvent(world, r, error);
        if (!one) return std::nullopt;
        return std::vector<Fingers::Event>{*one};
    }
    const Json& list = r["fingers"];
    if (!list.is_array() || list.empty() || list.size() > Engine::InputSystem::kMaxFingers) {
        error = "\"fingers\" must list one to three fingers";
        return std::nullopt;
    }
    std::vector<Fingers::Event> events;
    for (const Json& entry : list) {
        auto e = TouchEvent(world, entry, error);
        if (!e) return std::nullopt;
        // Two phases of one finger in one frame would be a finger in two places at once.
        for (const Fingers::Event& earlier : events)
            if (earlier.finger == e->finger) {
                error = "finger " + std::to_string(e->finger) + " is listed twice in \"fingers\"";
                return std::nullopt;
            }
        events.push_back(*e);
    }
    return events;
}

// A point inside the widget where a press really reaches it (not covered by a canvas above it).
std::optional<Engine::Vec2> PressPoint(Engine::World& world, const VisibleWidget& w) {
    auto* ui = world.GetSystem<Engine::UISystem>();
    const Engine::Rect r = w.rect;
    // The centre first, then a grid over the rectangle for a widget partly covered.
    if (ui->WidgetAt(r.Center()) == w.widget) return r.Center();
    for (float fy : {0.25f, 0.75f, 0.1f, 0.9f})
        for (float fx : {0.25f, 0.75f, 0.1f, 0.9f}) {
            const Engine::Vec2 p{r.x + r.w * fx, r.y + r.h * fy};
            if (ui->WidgetAt(p) == w.widget) return p;
        }
    return std::nullopt;
}

Json Click(Driver& driver, const Json& r) {
    // By name or text as a test script sees the screen; by id for a widget found earlier (names repeat).
    const char* key = r.contains("id")     ? "id"
                      : r.contains("name") ? "name"
                      : r.contains("text") ? "text"
                                           : nullptr;
    if (!key) return DriverError("\"click\" needs \"name\", \"text\" or \"id\"");
    const Json want = r[key];
    const std::string what =
        std::string(key) + " " + (want.is_string() ? want.get<std::string>() : want.dump());
    std::string reason = "no visible widget with " + what;
    auto matches = [&](const VisibleWidget& w) {
        if (std::string(key) == "id")
            return want.is_number_integer() && want.get<std::int64_t>() >= 0 &&
                   w.id == want.get<std::uint64_t>();
        return want.is_string() && (std::string(key) == "name" ? w.name : w.text) == want.get<std::string>();
    };
    for (const VisibleWidget& w : VisibleWidgets(driver.GetWorld())) {
        if (!w.widget || !matches(w)) continue;
        auto at = PressPoint(driver.GetWorld(), w);
        if (!at) {
            reason = "widget with " + what + " is covered";
            continue;
        }
        Json answer = Fingers(driver).Tap(0, *at);
        if (answer["ok"] == true) {
            answer["id"] = w.id;
            answer["interactable"] = w.interactable;
        }
        return answer;
    }
    return DriverError(reason);
}

}  // namespace

void AddInputCommands(Driver& driver) {
    driver.AddCommand("touch", [&driver](const Json& r) {
        std::string error;
        auto events = TouchEvents(driver.GetWorld(), r, error);
        if (!events) return DriverError(error);
        if (!Fingers(driver).SendTogether(*events)) return DriverError("no input system");
        Json answer{{"ok", true}, {"time", driver.GetWorld().GameTime()}};
        if (r.contains("fingers")) {
            Json fingers = Json::array();
            for (const Fingers::Event& e : *events)
                fingers.push_back({{"finger", e.finger}, {"screen", ScreenJson(e.screen)}});
            answer["fingers"] = fingers;
        } else {
            answer["screen"] = ScreenJson(events->front().screen);
        }
        return answer;
    });
    driver.AddCommand("tap", [&driver](const Json& r) {
        std::string error;
        auto finger = FingerOf(r, error);
        if (!finger) return DriverError(error);
        auto at = PointOf(driver.GetWorld(), r, error);
        if (!at) return DriverError(error);
        return Fingers(driver).Tap(*finger, *at);
    });
    driver.AddCommand("drag", [&driver](const Json& r) {
        std::string error;
        auto finger = FingerOf(r, error);
        if (!finger) return DriverError(error);
        if (!r.contains("from") || !r.contains("to"))
            return DriverError("\"drag\" needs \"from\" and \"to\"");
        const bool worldUnits = r.value("world", false);
        auto from = DragEnd(driver.GetWorld(), r["from"], worldUnits, error);
        if (!from) return DriverError(error);
        auto to = DragEnd(driver.GetWorld(), r["to"], worldUnits, error);
        if (!to) return DriverError(error);
        const double seconds = r.contains("seconds") ? r["seconds"].get<double>() : 0.5;
        if (!(seconds >= 0 && seconds <= kMaxGestureSeconds))
            return DriverError("\"seconds\" must be between 0 and 60");
        return Fingers(driver).Drag(*finger, *from, *to, seconds);
    });
    driver.AddCommand("click", [&driver](const Json& r) { return Click(driver, r); });
}

}  // namespace Mossaria
