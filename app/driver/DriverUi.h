#pragma once
// The widgets on screen as a person sees them: what the "ui" and "click" commands work on.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Rect.h"

namespace Engine {
class World;
class Selectable;
}  // namespace Engine

namespace Mossaria {

/// One visible widget or text.
struct VisibleWidget {
    std::uint64_t id = 0;        // the object's id
    std::string kind;            // Button, Toggle, Slider, InputField, Text, ...
    std::string name;            // the object's name
    std::string text;            // the widget's own text, or its first text below it
    bool interactable = false;   // false for plain texts
    Engine::Rect rect;           // screen pixels, as drawn
    Engine::Selectable* widget;  // null for a plain text
};

/// Every widget and text under an active root canvas, top canvas first.
std::vector<VisibleWidget> VisibleWidgets(Engine::World& world);

}  // namespace Mossaria
