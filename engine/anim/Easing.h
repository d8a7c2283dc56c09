#pragma once
// Curves that shape the motion between two keyframes.
#include <optional>
#include <string_view>

namespace Engine {

/// How a keyframe's segment runs to the next key. Step holds the key's value until the next one.
enum class Ease { Linear, Step, EaseIn, EaseOut, EaseInOut, BackOut, Elastic };

/// Maps progress u in [0, 1] through the curve; 0 gives 0 and 1 gives 1 for every curve (BackOut and
/// Elastic overshoot in between).
float ApplyEase(Ease ease, float u);

/// Parses "linear", "step", "easeIn", "easeOut", "easeInOut", "backOut", "elastic"; none for other text.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace Engine
