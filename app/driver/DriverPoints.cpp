/*
 * Turns points from JSON requests, and objects in the world, into screen pixels. PointOf picks the
 * form of a point by its key and hands "object" values to DragEnd; both read coordinates through
 * ReadVec and convert them with WorldToScreen, while an object id goes through ScreenPointOf. Bad
 * input comes back as an empty optional with the reason in the caller's error string. Nothing is
 * kept between calls: the world is passed in and the main camera is looked up each time.
 */
#include "app/driver/DriverPoints.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

namespace Mossaria {

using Json = nlohmann::json;

std::optional<Engine::Vec3> ReadVec(const Json& v) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) return std::nullopt;
    for (const Json& e : v)
        if (!e.is_number() || !std::isfinite(e.get<double>())) return std::nullopt;
    // A missing z becomes 0, so [3, 4] reads as (3, 4, 0).
    return Engine::Vec3{v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 0.0f};
}

Engine::Vec2 WorldToScreen(Engine::World& world, Engine::Vec3 p) {
    if (Engine::Camera* camera = Engine::Camera::Main()) return camera->WorldToScreen(p);
    // Without a camera the input system maps the screen linearly; invert that mapping from two samples.
    Engine::InputSystem* input = world.GetSystem<Engine::InputSystem>();
    // With neither a camera nor an input system there is no mapping to use, so world units pass
    // through as pixels.
    if (!input) return {p.x, p.y};
    const Engine::Vec3 o = input->ScreenToWorld({0, 0});
    const Engine::Vec3 u = input->ScreenToWorld({100, 100});
    // World units per pixel on each axis. If pixel (0, 0) is world (-8, 5) and pixel (100, 100) is
    // (-7, 4), then sx is 0.01 and sy is -0.01, and world (0, 0) lands on pixel (800, 500).
    const float sx = (u.x - o.x) / 100, sy = (u.y - o.y) / 100;
    // A zero scale has no inverse; this keeps the division below from yielding infinities.
    if (sx == 0 || sy == 0) return {0, 0};
    return {(p.x - o.x) / sx, (p.y - o.y) / sy};
}

Engine::Vec2 ScreenPointOf(Engine::World& world, Engine::GameObject& o) {
    // A widget lives in screen space; its transform position means nothing on screen.
    if (auto* rect = o.GetComponent<Engine::RectTransform>()) return rect->ScreenRect().Center();
    return WorldToScreen(world, o.GetTransform().Position());
}

std::optional<Engine::Rect> ScreenRectOf(Engine::World& world, Engine::GameObject& o) {
    if (auto* rect = o.GetComponent<Engine::RectTransform>()) return rect->ScreenRect();
    std::optional<Engine::Rect> bounds;  // world units
    if (auto* collider = o.GetComponent<Engine::Collider2D>()) {
        // The collider's extent: probe its closest points from far away on each side.
        const Engine::Vec2 c = collider->WorldCenter();
        constexpr float kFar = 1e4f;
        const float left = collider->ClosestPoint({c.x - kFar, c.y}).x;
        const float right = collider->ClosestPoint({c.x + kFar, c.y}).x;
        const float bottom = collider->ClosestPoint({c.x, c.y - kFar}).y;
        const float top = collider->ClosestPoint({c.x, c.y + kFar}).y;
        // One axis with extent is enough, so a flat edge still counts. A collider with no extent
        // on both axes leaves bounds empty and the sprite is tried instead.
        if (right > left || top > bottom) bounds = Engine::Rect{left, bottom, right - left, top - bottom};
    }
    if (!bounds)
        if (auto* sprite = o.GetComponent<Engine::SpriteRenderer>()) bounds = sprite->WorldBounds();
    if (!bounds) return std::nullopt;
    // World y grows upwards and screen y downwards: map two corners and order them.
    const Engine::Vec2 a = WorldToScreen(world, {bounds->x, bounds->y, 0});
    const Engine::Vec2 b = WorldToScreen(world, {bounds->Right(), bounds->Bottom(), 0});
    // Taking the minimum and the absolute difference keeps width and height from being negative
    // whichever way an axis runs.
    return Engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

std::optional<Engine::Vec2> PointOf(Engine::World& world, const Json& r, std::string& error) {
    // Keys are tried in the order object, world, screen, and the first one present decides, even
    // if its value turns out to be malformed. The true flag matters when "object" holds
    // coordinates instead of an id: they are then read as world units.
    if (r.contains("object")) return DragEnd(world, r["object"], true, error);
    for (const char* key : {"world", "screen"}) {
        if (!r.contains(key)) continue;
        auto v = ReadVec(r[key]);
        if (!v) {
            error = std::string("\"") + key + "\" must be [x, y]";
            return std::nullopt;
        }
        return std::string(key) == "world" ? WorldToScreen(world, *v) : Engine::Vec2{v->x, v->y};
    }
    error = "a point needs \"world\", \"screen\" or \"object\"";
    return std::nullopt;
}

std::optional<Engine::Vec2> DragEnd(Engine::World& world, const Json& v, bool worldUnits,
                                    std::string& error) {
    if (v.is_number_integer()) {
        // Ids are unsigned, so a negative number is turned away here before it could wrap round to
        // a huge id.
        Engine::GameObject* o = v.get<std::int64_t>() < 0 ? nullptr : world.FindById(v.get<std::uint64_t>());
        if (!o) {
            error = "no object with id " + v.dump();
            return std::nullopt;
        }
        return ScreenPointOf(world, *o);
    }
    auto p = ReadVec(v);
    if (!p) {
        error = "a point must be [x, y] or an object id, got " + v.dump();
        return std::nullopt;
    }
    return worldUnits ? WorldToScreen(world, *p) : Engine::Vec2{p->x, p->y};
}

}  // namespace Mossaria
