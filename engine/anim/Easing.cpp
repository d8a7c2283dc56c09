/*
 * Maps progress through a motion, 0 to 1, to an eased amount that starts at 0 and ends at 1, and
 * looks up the curves by name.
 */
#include "engine/anim/Easing.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float ApplyEase(Ease ease, float u) {
    u = std::clamp(u, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return u;
        case Ease::Step:
            return u < 1.0f ? 0.0f : 1.0f;
        case Ease::EaseIn:
            return u * u;
        case Ease::EaseOut:
            return 1.0f - (1.0f - u) * (1.0f - u);
        case Ease::EaseInOut:
            return u * u * (3.0f - 2.0f * u);
        case Ease::BackOut: {
            // A small overshoot past the target before settling: the "pop" of a friendly motion.
            constexpr float c1 = 1.70158f, c3 = c1 + 1.0f;
            const float v = u - 1.0f;
            // At u = 0.5, v is -0.5 and the sum is 1 - 0.338 + 0.425, about 1.09; at u = 0 it
            // comes to 0 and at u = 1 to 1.
            return 1.0f + c3 * v * v * v + c1 * v * v;
        }
        case Ease::Elastic: {
            // The ends are returned as they are: at u = 1 the formula below would give about
            // 1.0005, not 1.
            if (u <= 0.0f || u >= 1.0f) return u;
            constexpr float c4 = 2.0f * 3.14159265f / 3.0f;
            return std::pow(2.0f, -10.0f * u) * std::sin((u * 10.0f - 0.75f) * c4) + 1.0f;
        }
    }
    return u;
}

std::optional<Ease> ParseEase(std::string_view name) {
    struct Named {
        std::string_view name;
        Ease ease;
    };
    static constexpr Named kNames[] = {{"linear", Ease::Linear},       {"step", Ease::Step},
                                       {"easeIn", Ease::EaseIn},       {"easeOut", Ease::EaseOut},
                                       {"easeInOut", Ease::EaseInOut}, {"backOut", Ease::BackOut},
                                       {"elastic", Ease::Elastic}};
    // Names match exactly, case included; an unknown one gives nullopt.
    for (const auto& n : kNames)
        if (n.name == name) return n.ease;
    return std::nullopt;
}

}  // namespace Engine
