#pragma once
// Points in driver requests: world units or screen pixels, converted both ways the way the input system
// and the main camera see them.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"

namespace Engine {
class World;
class GameObject;
}  // namespace Engine

namespace Mossaria {

/// World units to screen pixels through the main camera, or the input system's own mapping without one.
Engine::Vec2 WorldToScreen(Engine::World& world, Engine::Vec3 p);

/// Where the object is on screen: a widget's rectangle centre, else its position through the camera.
Engine::Vec2 ScreenPointOf(Engine::World& world, Engine::GameObject& o);

/// The object's screen rectangle in pixels: a widget's own, else its collider's, else its sprite's; none
/// when it has none of them.
std::optional<Engine::Rect> ScreenRectOf(Engine::World& world, Engine::GameObject& o);

/// Reads a point from `r`: "world": [x, y], "screen": [x, y] or "object": ID. Returns the screen pixels,
/// or none with `error` set.
std::optional<Engine::Vec2> PointOf(Engine::World& world, const nlohmann::json& r, std::string& error);

/// Reads one end of a drag: an object id, or [x, y] in world units (`worldUnits`) or screen pixels.
std::optional<Engine::Vec2> DragEnd(Engine::World& world, const nlohmann::json& v, bool worldUnits,
                                    std::string& error);

/// [x, y] or [x, y, z] as numbers; none otherwise.
std::optional<Engine::Vec3> ReadVec(const nlohmann::json& v);

}  // namespace Mossaria
