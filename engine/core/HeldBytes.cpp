/*
 * Keeps an atomic byte counter for each kind, a running total and the highest total reached, all
 * updated by Add. Each counter is atomic by itself but the group is not, so a reader during an Add
 * may see the kind changed and the total not yet.
 */
#include "engine/core/HeldBytes.h"

#include <array>
#include <atomic>
#include <cstdio>

namespace Engine {

namespace {

constexpr int kKinds = static_cast<int>(Held::Count);

// A function-local static is built on first use, so code that runs during static initialisation
// can already count.
std::array<std::atomic<std::int64_t>, kKinds>& Counts() {
    static std::array<std::atomic<std::int64_t>, kKinds> counts{};
    return counts;
}

std::atomic<std::int64_t>& TotalCount() {
    static std::atomic<std::int64_t> total{0};
    return total;
}

std::atomic<std::int64_t>& PeakCount() {
    static std::atomic<std::int64_t> peak{0};
    return peak;
}

}  // namespace

void HeldBytes::Add(Held kind, std::int64_t bytes) {
    const int k = static_cast<int>(kind);
    if (k < 0 || k >= kKinds || bytes == 0) return;
    Counts()[static_cast<size_t>(k)] += bytes;
    // The atomic += returns the value this very addition produced, so a total reached only briefly
    // still counts for the peak.
    const std::int64_t now = TotalCount() += bytes;
    std::int64_t peak = PeakCount().load();
    // A failed exchange reloads peak, and the test runs again. With now at 120 and peak at 100,
    // another thread storing 130 first makes the exchange fail, and the loop ends since 120 is not
    // above 130.
    while (now > peak && !PeakCount().compare_exchange_weak(peak, now)) {
    }
}

std::int64_t HeldBytes::Of(Held kind) {
    const int k = static_cast<int>(kind);
    return k >= 0 && k < kKinds ? Counts()[static_cast<size_t>(k)].load() : 0;
}

std::int64_t HeldBytes::Total() {
    return TotalCount().load();
}

std::int64_t HeldBytes::Peak() {
    return PeakCount().load();
}

void HeldBytes::ResetPeak() {
    PeakCount() = TotalCount().load();
}

const char* HeldBytes::Name(Held kind) {
    switch (kind) {
        case Held::SpriteRasters:
            return "sprites";
        case Held::TextRasters:
            return "texts";
        case Held::Canvases:
            return "canvases";
        case Held::Offscreen:
            return "offscreen";
        case Held::AudioClips:
            return "audio clips";
        case Held::AudioDevice:
            return "audio device";
        case Held::Count:
            break;
    }
    return "?";
}

std::string HeldBytes::Describe() {
    constexpr double kMiB = 1024.0 * 1024.0;
    std::string out;
    char part[96];
    for (int k = 0; k < kKinds; ++k) {
        const auto kind = static_cast<Held>(k);
        std::snprintf(part, sizeof part, "%s %.1f, ", Name(kind), static_cast<double>(Of(kind)) / kMiB);
        out += part;
    }
    std::snprintf(part, sizeof part, "total %.1f MiB (peak %.1f MiB)", static_cast<double>(Total()) / kMiB,
                  static_cast<double>(Peak()) / kMiB);
    return out + part;
}

}  // namespace Engine
