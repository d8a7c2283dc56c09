#pragma once
// The tag list: every tag an object may carry. Scenes and code use only tags listed here.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Process-wide registry of tag names. It starts with the game's shared tags, "MainCamera" and the
/// numbered pairing tags "Tag1" to "Tag40"; modules may register more at start-up.
class TagRegistry {
public:
    static bool IsKnown(std::string_view tag);
    static void Register(std::string_view tag);
    /// Every tag, in registration order.
    static const std::vector<std::string>& All();
    /// How many numbered pairing tags ("Tag1" ...) exist.
    static constexpr int kNumberedTags = 40;
};

}  // namespace Engine
