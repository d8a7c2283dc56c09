#pragma once
// Small text helpers for values people type or files carry.
#include <string_view>

namespace Engine {

/// `text` without the ASCII white space (space, tab, new lines, form feed, vertical tab) at either end.
inline std::string_view TrimSpaces(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace Engine
