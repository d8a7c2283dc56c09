/*
 * Looks at the world directly for queries and sends everything that acts on the game to the driver
 * as JSON commands. Touches held across frames go through Together, which checks them against
 * _down, then SendSteps, which sends them and records the new state. Stroke, ScribbleUntil and
 * Scribble are built from these single-frame steps. Taps, drags and clicks do not update that
 * state, so they first require finger 0 to be up. Timeouts are measured in game time, which means
 * a loop can run out only while frames advance.
 */
#include "app/autoplay/Robot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "app/driver/Driver.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/PaintLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldsJson.h"

namespace Mossaria {

using Json = nlohmann::json;

namespace {

Json Point(Engine::Vec3 p) {
    return Json::array({p.x, p.y});
}

// The longest stroke the robot makes in one go, as the driver's gestures.
constexpr double kMaxStrokeSeconds = 60;

// Release breaks out to the final return, so the function returns a name on every path.
const char* PhaseName(Robot::FingerStep::Phase phase) {
    switch (phase) {
        case Robot::FingerStep::Phase::Press:
            return "began";
        case Robot::FingerStep::Phase::Move:
            return "moved";
        case Robot::FingerStep::Phase::Release:
            break;
    }
    return "ended";
}

}  // namespace

Robot::Robot(Driver& driver) : _driver(driver) {}

// An answer without "ok" counts as failed, so callers can test "ok" before reading any other key.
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
                // One match is enough: without the break, an object with two components of this
                // type would be listed twice.
                break;
            }
    }
    return found;
}

// Asks the driver directly instead of through Do, so probing for a field that is not there gives
// null without a line on standard error.
Json Robot::Field(const Engine::GameObject& o, const std::string& component, const std::string& field) {
    Json answer = _driver.HandleLine(
        Json{{"do", "get"}, {"object", o.Id()}, {"component", component}, {"field", field}}.dump());
    return answer.value("ok", false) ? answer["value"] : Json();
}

// Only top-level string fields are compared; text inside an array or a nested object does not
// match.
bool Robot::NamesInFields(Engine::GameObject& o, const std::string& text) const {
    for (Engine::Component* c : o.Components()) {
        const Json fields = Engine::FieldsToJson(*c);
        for (const auto& [name, value] : fields.items())
            if (value.is_string() && value.get<std::string>() == text) return true;
    }
    return false;
}

// A failed command or a value that is not an integer gives the fallback too, just like an absent
// key.
int Robot::PrefInt(const std::string& key, int fallback) {
    Json answer = Do({{"do", "prefs"}});
    if (!answer.value("ok", false) || !answer["prefs"].contains(key)) return fallback;
    const Json& value = answer["prefs"][key]["value"];
    return value.is_number_integer() ? value.get<int>() : fallback;
}

// A failed command gives an empty array, so callers can loop over the result without checking it.
Json Robot::Widgets() {
    Json answer = Do({{"do", "ui"}});
    return answer.value("ok", false) ? answer["widgets"] : Json::array();
}

void Robot::Wait(double seconds) {
    Do({{"do", "advance"}, {"seconds", seconds}});
}

// The condition is tested before the clock, so one that already holds succeeds even with a timeout
// of 0. The small tolerance absorbs rounding in the game time: with a timeout of 1, an elapsed
// 0.9999999999 counts as reached and no extra frame is run.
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

bool Robot::FirstFingerFree() const {
    // Taps, drags and clicks are finger 0's; one held down by Press would be pressed a second time.
    if (!IsDown(0)) return true;
    std::fprintf(stderr, "robot: finger 0 is held down; release it first\n");
    return false;
}

bool Robot::Tap(const Engine::GameObject& o) {
    return FirstFingerFree() && Ok({{"do", "tap"}, {"object", o.Id()}});
}

bool Robot::TapWorld(Engine::Vec3 at) {
    return FirstFingerFree() && Ok({{"do", "tap"}, {"world", Point(at)}});
}

bool Robot::Drag(Engine::Vec3 from, Engine::Vec3 to, double seconds) {
    return FirstFingerFree() && Ok({{"do", "drag"},
                                    {"from", Point(from)},
                                    {"to", Point(to)},
                                    {"world", true},
                                    {"seconds", seconds}});
}

bool Robot::Click(std::uint64_t widgetId) {
    return FirstFingerFree() && Ok({{"do", "click"}, {"id", widgetId}});
}

// A finger number out of range reads as up instead of indexing outside _down.
bool Robot::IsDown(int finger) const {
    return finger >= 0 && finger < kFingers && _down[static_cast<size_t>(finger)];
}

bool Robot::Press(Engine::Vec3 at, int finger) {
    return Together({{finger, FingerStep::Phase::Press, at}});
}

bool Robot::Move(Engine::Vec3 to, int finger) {
    return Together({{finger, FingerStep::Phase::Move, to}});
}

bool Robot::Release(int finger) {
    return Together({{finger, FingerStep::Phase::Release, {}}});
}

// The lifts are gathered into one call, so all held fingers rise in the same frame.
void Robot::ReleaseAll() {
    std::vector<FingerStep> lifts;
    for (int f = 0; f < kFingers; ++f)
        if (IsDown(f)) lifts.push_back({f, FingerStep::Phase::Release, {}});
    if (!lifts.empty()) Together(lifts);
}

bool Robot::Together(const std::vector<FingerStep>& steps) {
    if (steps.empty() || steps.size() > static_cast<size_t>(kFingers)) return false;
    std::array<bool, kFingers> seen{};
    for (const FingerStep& step : steps) {
        // The range is tested first because seen is indexed by the finger. A repeated finger has
        // to be caught here: two moves of one held finger would both pass the check below, which
        // reads the state from before this frame.
        if (step.finger < 0 || step.finger >= kFingers || seen[static_cast<size_t>(step.finger)]) {
            std::fprintf(stderr, "robot: finger %d cannot be used here\n", step.finger);
            return false;
        }
        seen[static_cast<size_t>(step.finger)] = true;
        // A finger is pressed once, then moved or lifted; anything else no hand can do.
        if ((step.phase == FingerStep::Phase::Press) == IsDown(step.finger)) {
            // Pressing a finger that is down compares true with true, moving one that is up
            // compares false with false; both end here.
            std::fprintf(stderr, "robot: finger %d is %s\n", step.finger,
                         IsDown(step.finger) ? "already down" : "not down");
            return false;
        }
    }
    return SendSteps(steps);
}

bool Robot::SendSteps(const std::vector<FingerStep>& steps) {
    Json fingers = Json::array();
    for (const FingerStep& step : steps) {
        const auto i = static_cast<size_t>(step.finger);
        // A lift is sent at the finger's last recorded point, whatever the step's own position
        // says.
        const Engine::Vec3 at = step.phase == FingerStep::Phase::Release ? _at[i] : step.at;
        fingers.push_back({{"finger", step.finger}, {"phase", PhaseName(step.phase)}, {"world", Point(at)}});
    }
    // The state changes only after the driver accepted the touch; on a refusal _down and _at still
    // describe the fingers as they were.
    if (!Ok({{"do", "touch"}, {"fingers", fingers}})) return false;
    for (const FingerStep& step : steps) {
        const auto i = static_cast<size_t>(step.finger);
        _down[i] = step.phase != FingerStep::Phase::Release;
        if (step.phase != FingerStep::Phase::Release) _at[i] = step.at;
    }
    return true;
}

bool Robot::Stroke(const std::vector<Engine::Vec3>& points, float speed, int finger) {
    // Written as a negation so that a NaN speed is refused as well.
    if (points.empty() || !(speed > 0) || !std::isfinite(speed)) return false;
    const double perFrame = speed / Engine::World::kFrameRate;
    double length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += (points[i].XY() - points[i - 1].XY()).Length();
    // Checked before the press, so a stroke that is too long never touches the screen.
    if (length / speed > kMaxStrokeSeconds) {
        std::fprintf(stderr, "robot: a stroke of %.1f units at %.1f a second is too long\n", length, speed);
        return false;
    }
    if (!Press(points.front(), finger)) return false;
    for (size_t i = 1; i < points.size(); ++i) {
        const Engine::Vec3 a = points[i - 1], b = points[i];
        // Each point is passed exactly; between two, one move a frame at the speed asked.
        const auto frames =
            std::max<long>(1, std::lround(std::ceil((b.XY() - a.XY()).Length() / perFrame - 1e-6)));
        // The frame count is rounded up, so no move is longer than a frame's share. With 0.2 units
        // a frame, a segment of 1 takes 5 moves; the tiny subtraction stops a quotient of
        // 5.0000001 from adding a sixth. Two equal points still take one move.
        for (long f = 1; f <= frames; ++f) {
            const float t = static_cast<float>(f) / static_cast<float>(frames);
            if (!Move({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0}, finger)) {
                // Lifts every finger, including others the caller was holding beside this stroke.
                ReleaseAll();
                return false;
            }
        }
    }
    return Release(finger);
}

bool Robot::ScribbleUntil(Engine::Rect area, float spacing, const std::function<bool()>& done, double timeout,
                          float speed) {
    if (!(area.w > 0 && area.h > 0 && spacing > 0 && speed > 0)) return false;
    // Already finished: no touch is sent at all.
    if (done()) return true;
    constexpr int kFinger = 0;
    const double start = Time();
    const double perFrame = speed / Engine::World::kFrameRate;
    auto moveTo = [&](Engine::Vec3 to) {
        // Starts from the last point SendSteps recorded, which is what lets a press begun
        // elsewhere be carried on.
        const Engine::Vec3 from = _at[kFinger];
        const auto frames =
            std::max<long>(1, std::lround(std::ceil((to.XY() - from.XY()).Length() / perFrame)));
        for (long f = 1; f <= frames; ++f) {
            const float t = static_cast<float>(f) / static_cast<float>(frames);
            if (!Move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0}, kFinger)) return false;
        }
        return true;
    };
    // Rows across the area, back and forth, in one long press; each pass shifts by half a row, so a
    // second pass fills what the first left between its rows.
    const int rows = std::max(1, static_cast<int>(std::ceil(area.h / spacing)));
    bool reached = false;
    bool refused = false;  // a touch the driver refused: no frame passes, so trying on would never end
    for (int pass = 0; !reached && !refused && !Stopping() && Time() - start < timeout; ++pass) {
        // For an area from y 0 to 2 with spacing 0.5 there are 4 rows: even passes run at 0.25,
        // 0.75, 1.25 and 1.75, odd passes at 0.5, 1, 1.5 and 2. The clamp below keeps a shifted
        // last row from leaving the area.
        const float shift = static_cast<float>(pass % 2) * spacing * 0.5f;
        for (int row = 0; row < rows && !reached && !refused; ++row) {
            const float y =
                std::min(area.y + spacing * 0.5f + shift + static_cast<float>(row) * spacing, area.Bottom());
            // Directions alternate, so within a pass each row begins on the side where the
            // previous one ended.
            const bool rightwards = row % 2 == 0;
            const Engine::Vec3 a{rightwards ? area.x : area.Right(), y, 0};
            const Engine::Vec3 b{rightwards ? area.Right() : area.x, y, 0};
            const bool atRowStart = IsDown(kFinger) ? moveTo(a) : Press(a, kFinger);
            // When the row's start could not be reached, the move across is not attempted.
            refused = !atRowStart || !moveTo(b);
            reached = done();
            // Time is checked after done, so a row that finishes the job as the timeout runs out
            // still counts.
            if (Stopping() || Time() - start >= timeout) break;
        }
    }
    if (IsDown(kFinger)) Release(kFinger);
    // Asked once more because lifting the finger runs a frame, in which the condition may come
    // true.
    return reached || done();
}

float Robot::CoveredFraction(const Engine::GameObject& layer) {
    const auto* paint = layer.GetComponent<Engine::PaintLayer>();
    return paint ? paint->CoveredFraction() : -1.0f;
}

bool Robot::Scribble(const Engine::GameObject& layer, float fraction, double timeout) {
    const auto* paint = layer.GetComponent<Engine::PaintLayer>();
    const auto* sprite = layer.GetComponent<Engine::SpriteRenderer>();
    if (!paint || !sprite) {
        std::fprintf(stderr, "robot: %s has no paint layer to scribble on\n", layer.Name().c_str());
        return false;
    }
    const std::uint64_t id = layer.Id();
    const bool erasing = paint->Erasing();
    // The layer is looked up again each time: a won game may take it away mid-scribble.
    auto done = [&] {
        const Engine::GameObject* o = World().FindById(id);
        // A layer that is gone or no longer has paint yields -1, which ends the scribble as
        // finished.
        const float covered = o ? CoveredFraction(*o) : -1.0f;
        if (covered < 0) return true;
        // With a fraction of 0.9 a painting layer is done at 0.93; with 0.1 an erasing layer is
        // done at 0.07.
        return erasing ? covered <= fraction : covered >= fraction;
    };
    const Engine::Rect area = sprite->WorldBounds();
    // A stroke starts only where the press lands on the picture itself, which a shape's bounding box
    // does not promise: the middle is tried first, then points across the area, until one paints.
    constexpr int kFinger = 0;
    // The search below needs fresh presses, which Together refuses while the finger is down.
    if (IsDown(kFinger)) return false;
    std::vector<Engine::Vec3> starts{{area.Center().x, area.Center().y, 0}};
    // The points are cell centres: across a width of 10 starting at 0 they lie at 1, 3, 5, 7 and
    // 9.
    constexpr int kGrid = 5;
    for (int gy = 0; gy < kGrid; ++gy)
        for (int gx = 0; gx < kGrid; ++gx)
            starts.push_back({area.x + area.w * (static_cast<float>(gx) + 0.5f) / kGrid,
                              area.y + area.h * (static_cast<float>(gy) + 0.5f) / kGrid, 0});
    const float nudge = paint->BrushSize() * 0.5f;
    bool painting = false;
    for (const Engine::Vec3& at : starts) {
        if (done()) return true;
        const Engine::GameObject* o = World().FindById(id);
        const float before = o ? CoveredFraction(*o) : -1.0f;
        // A vanished layer or a refused touch ends the search; only a press that left the fraction
        // unchanged moves on to the next point.
        if (before < 0 || !Press(at, kFinger) || !Move({at.x + nudge, at.y, 0}, kFinger)) break;
        o = World().FindById(id);
        // Any difference counts, since an erasing layer's fraction falls where a painting layer's
        // rises.
        if (o && CoveredFraction(*o) != before) {
            painting = true;
            // The finger stays down on purpose: ScribbleUntil carries on this same press, so the
            // stroke that began on the picture is not broken.
            break;
        }
        Release(kFinger);
    }
    if (!painting) {
        if (IsDown(kFinger)) Release(kFinger);
        // The attempts themselves may have finished the layer, which is a success and not a
        // failure to paint.
        if (done()) return true;
        std::fprintf(stderr, "robot: no press on %s paints it\n", layer.Name().c_str());
        return false;
    }
    // Rows a little closer than the brush is wide, so that they overlap.
    const float spacing = std::max(0.05f, paint->BrushSize() * 0.75f);
    // The timeout starts counting here, without the time spent finding a start. A brush of 0.4
    // gives rows 0.3 apart; the lower limit of 0.05 keeps the number of rows bounded for a tiny
    // brush.
    return ScribbleUntil(area, spacing, done, timeout);
}

std::vector<Robot::Heard> Robot::HeardSince(double since) {
    // The driver hands each play out once; the robot keeps them all, so it can be asked again.
    const Json answer = Do({{"do", "audio"}});
    // If the command fails nothing is added, and the answer comes from what was heard before.
    if (answer.value("ok", false))
        for (const Json& r : answer["played"]) {
            Heard h;
            h.name = r.value("name", std::string());
            // The type is tested before reading because value() would throw on a null instead of
            // using its default.
            h.type = r["type"].is_string() ? r["type"].get<std::string>() : std::string();
            h.clip = r.value("clip", std::string());
            h.time = r.value("time", 0.0);
            _heard.push_back(std::move(h));
        }
    // A long round hears a lot; the oldest is forgotten first.
    constexpr size_t kKeep = 4000;
    // With 4100 kept, the first 100 go; a later call asking further back than that no longer finds
    // them.
    if (_heard.size() > kKeep)
        _heard.erase(_heard.begin(), _heard.end() - static_cast<std::ptrdiff_t>(kKeep));
    std::vector<Heard> out;
    // The tolerance keeps a sound that started exactly at the asked time from being lost to
    // rounding.
    for (const Heard& h : _heard)
        if (h.time >= since - 1e-9) out.push_back(h);
    return out;
}

std::vector<std::string> Robot::NamesHeardSince(double since, const std::string& type) {
    std::vector<std::string> names;
    for (const Heard& h : HeardSince(since))
        if (type.empty() || h.type == type) names.push_back(h.name);
    return names;
}

void Robot::Shot(const std::string& what) {
    if (_shotsDir.empty()) return;
    char number[16];
    // The counter is padded to three digits so that files sort in the order taken: the seventh
    // begins with "007-".
    std::snprintf(number, sizeof number, "%03d-", ++_shots);
    // Scene and game names are plain identifiers; anything else in them is replaced for the file name.
    std::string name = what;
    // The cast matters: isalnum is undefined for a negative char. "Scene 1" becomes "Scene_1", and
    // a slash cannot add a folder to the path.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') c = '_';
    const std::string path = (std::filesystem::path(_shotsDir) / (number + name + ".png")).string();
    if (Ok({{"do", "screenshot"}, {"path", path}}))
        std::fprintf(stderr, "robot: screenshot %s\n", path.c_str());
}

}  // namespace Mossaria
