/*
 * Looks the loading-screen controller up by its tag at each report and hands the name over,
 * keeping nothing between calls.
 */
#include "game/shell/NotificationsHelper.h"

#include "game/shell/LoadingScreenController.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Utils {

void NotificationsHelper::NotifyLoadingScreen(std::string_view name) {
    if (auto* loading = ObjectsHelper::GetGameController<UI::Loading::LoadingScreenController>())
        loading->FeatureLoaded(name);
}

// The lookup happens now, not when the time is up, so the controller must already exist.
void NotificationsHelper::NotifyLoadingScreenAfterTime(std::string_view name, float time) {
    if (auto* loading = ObjectsHelper::GetGameController<UI::Loading::LoadingScreenController>())
        loading->FeatureLoadedAfterTime(name, time);
}

}  // namespace Quillfin::Utils
