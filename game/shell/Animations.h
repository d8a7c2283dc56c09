#pragma once
// Animator trigger names and the animation timings that several scenes wait on.
#include <string_view>

namespace Quillfin::Utils {

/// Trigger names (each equal to its member name) and shared durations in seconds.
struct Animations {
    static constexpr std::string_view Move = "Move";
    static constexpr std::string_view Next = "Next";
    static constexpr std::string_view Appear = "Appear";
    static constexpr std::string_view Disappear = "Disappear";
    static constexpr std::string_view Bigger = "Bigger";
    static constexpr std::string_view Smaller = "Smaller";
    static constexpr std::string_view Happy = "Happy";
    static constexpr std::string_view Sad = "Sad";
    static constexpr std::string_view Blink = "Blink";
    static constexpr std::string_view Drop = "Drop";
    static constexpr std::string_view WrongAnswer = "WrongAnswer";
    static constexpr std::string_view RightAnswer = "RightAnswer";
    static constexpr std::string_view Jump = "Jump";
    static constexpr std::string_view Swim = "Swim";
    static constexpr std::string_view Turn = "Turn";
    static constexpr std::string_view Select = "Select";
    static constexpr std::string_view Hide = "Hide";
    static constexpr std::string_view Initialize = "Initialize";
    static constexpr std::string_view Show = "Show";

    /// How long a "Show" lasts, in seconds.
    static constexpr float ShowDuration = 0.75f;
    /// When an "Appear" has brought its object in, in seconds.
    static constexpr float AppearAnimationTime = 0.5f;
    /// How long a whole "Appear" lasts, in seconds.
    static constexpr float AppearAnimationDuration = 0.9f;
};

}  // namespace Quillfin::Utils
