#pragma once
// How a piece of text is set: pixel size, colour, alignment in its rectangle, wrapping, weight.
#include "engine/core/Math.h"

namespace Engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

/// Text style for DrawList::Text and the device; size is the font's pixel height.
struct TextStyle {
    float size = 32;
    Color color = Color::White();
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;
    /// Breaks lines at the rectangle's width (at spaces, then anywhere if a word is too long).
    bool wrap = false;
    bool bold = false;
    bool operator==(const TextStyle&) const = default;
};

}  // namespace Engine
