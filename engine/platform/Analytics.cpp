#include "engine/platform/Analytics.h"

namespace Engine {

// Nothing here ever collects or sends anything; the setters accept the game's "off" and ignore an "on".
void Analytics::SetInitializeOnStartup(bool) {}
bool Analytics::InitializeOnStartup() {
    return false;
}
void Analytics::SetEnabled(bool) {}
bool Analytics::Enabled() {
    return false;
}
void Analytics::SetDeviceStatsEnabled(bool) {}
bool Analytics::DeviceStatsEnabled() {
    return false;
}
void Analytics::SetLimitUserTracking(bool) {}
bool Analytics::LimitUserTracking() {
    return true;
}
void PerformanceReporting::SetEnabled(bool) {}
bool PerformanceReporting::Enabled() {
    return false;
}

}  // namespace Engine
