#pragma once
// The application as the game sees it: quitting, its version, the launch URL and opening URLs.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Application {
public:
    /// Asks the main loop to stop after this frame.
    static void Quit();
    static bool IsQuitRequested();
    static void ResetQuit();
    /// Kiosk mode (a child's machine): no way out but the game's own quit behind the parents' gate.
    static bool IsKiosk();
    static void SetKiosk(bool kiosk);

    /// The version set in the build ("1.0.0").
    static const std::string& Version();

    /// The URL the app was launched with (--url), or empty.
    static const std::string& LaunchUrl();
    static void SetLaunchUrl(std::string url);
    /// Raised on the main thread when a link arrives while the game runs.
    static void DeliverDeepLink(const std::string& url);
    static std::vector<std::function<void(const std::string&)>>& DeepLinkActivated();

    /// Only well-formed absolute http, https and mailto URLs pass; nothing else ever reaches the opener.
    static bool IsSafeUrl(std::string_view url);
    /// Opens a safe URL with the desktop's opener (xdg-open, run without a shell). False when refused.
    static bool OpenUrl(std::string_view url);
    /// Replaces the opener (tests record the URLs instead of opening them). Null restores xdg-open.
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);
};

}  // namespace Engine
