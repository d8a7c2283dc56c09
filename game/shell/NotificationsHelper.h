#pragma once
// How a component tells the loading screen that its start-up feature is ready.
#include <string_view>

namespace Quillfin::Utils {

/// Static; reports go to the loading-screen controller of the scene (the object tagged "GameController").
/// Outside the loading scene there is none, so reports are dropped silently.
class NotificationsHelper {
public:
    /// Marks the feature `name` (a class name) as loaded, if a loading screen is there.
    static void NotifyLoadingScreen(std::string_view name);
    /// The same, `time` game seconds from now (the wait runs on the loading-screen controller).
    static void NotifyLoadingScreenAfterTime(std::string_view name, float time);
};

}  // namespace Quillfin::Utils
