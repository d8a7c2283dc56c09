#pragma once
// The two kinds of outfit and how an outfit becomes available; scene data stores both by number.
#include <cstdint>
#include <string_view>

namespace Quillfin::Games::Wardrobe {

/// The kind of a piece; its value name is part of the stored new-mark keys.
enum class WardrobeOutfitType : std::int32_t { Clothes = 0, Hat = 1 };

/// Configuration only, never stored: available from the start, or behind a challenge.
enum class WardrobeOutfitLockType : std::int32_t { Unlocked = 0, Challenge = 1 };

/// "Clothes" or "Hat", as written in the preference keys.
constexpr std::string_view TypeName(WardrobeOutfitType type) {
    return type == WardrobeOutfitType::Hat ? "Hat" : "Clothes";
}

}  // namespace Quillfin::Games::Wardrobe
