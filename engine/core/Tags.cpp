/*
 * Holds the known tag names in one list that is built on first use and shared by lookup and
 * registration.
 */
#include "engine/core/Tags.h"

#include <algorithm>

namespace Engine {

namespace {
std::vector<std::string>& Table() {
    static std::vector<std::string> tags = [] {
        // The 13 fixed names come first, then Tag1 to Tag40, so the list starts with 53 entries.
        std::vector<std::string> t = {"Untagged",      "GameController", "UIHandler", "Player", "Enemy",
                                      "StartPosition", "Selection",      "Particles", "Help",   "Goal",
                                      "Settings",      "Frame",          "MainCamera"};
        for (int i = 1; i <= TagRegistry::kNumberedTags; ++i)
            t.push_back("Tag" + std::to_string(i));
        return t;
    }();
    return tags;
}
}  // namespace

bool TagRegistry::IsKnown(std::string_view tag) {
    const auto& t = Table();
    return std::find(t.begin(), t.end(), tag) != t.end();
}

void TagRegistry::Register(std::string_view tag) {
    // Empty and already listed names are ignored, so a repeated call adds nothing.
    if (!tag.empty() && !IsKnown(tag)) Table().emplace_back(tag);
}

const std::vector<std::string>& TagRegistry::All() {
    return Table();
}

}  // namespace Engine
