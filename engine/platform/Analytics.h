#pragma once
// The engine's analytics and performance-reporting switches. There is no analytics: they exist for the game's
// privacy opt-in to switch off, and collection can never be switched on.
namespace Engine {

class Analytics {
public:
    /// Whether analytics would start with the app; stays false.
    static void SetInitializeOnStartup(bool on);
    static bool InitializeOnStartup();
    /// Whether events would be collected; stays false.
    static void SetEnabled(bool on);
    static bool Enabled();
    /// Whether device statistics would be sent; stays false.
    static void SetDeviceStatsEnabled(bool on);
    static bool DeviceStatsEnabled();
    /// "Limit user tracking": on by default and cannot be turned off.
    static void SetLimitUserTracking(bool on);
    static bool LimitUserTracking();
};

class PerformanceReporting {
public:
    /// Whether performance reports would be sent; stays false.
    static void SetEnabled(bool on);
    static bool Enabled();
};

}  // namespace Engine
