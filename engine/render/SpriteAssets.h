#pragma once
// Where sprite names lead: "shapes/star" is assets/sprites/shapes/star.svg. Reads each SVG once and knows
// its size in world units (100 viewBox units per world unit) and its pivot.
#include <string>

#include "engine/core/Math.h"

namespace Engine {

struct SpriteInfo {
    bool ok = false;
    std::string path;  // the file, for messages
    std::string svg;   // the file's text, rasterised by the device
    Vec2 size;         // world units
    /// Pivot as fractions of the size from the top left (0.5, 0.5 unless the SVG's root element has
    /// data-pivot="x y").
    Vec2 pivot{0.5f, 0.5f};
};

class SpriteAssets {
public:
    /// The sprite's file and size; a missing or broken file gives ok == false and one message naming it.
    static const SpriteInfo& Get(const std::string& name);
    /// Forgets every file read (tests that change the assets folder).
    static void Clear();
    /// Parses an SVG's root element; false when it has neither a viewBox nor a width and height.
    static bool Parse(const std::string& svg, SpriteInfo& info, std::string& error);
};

}  // namespace Engine
