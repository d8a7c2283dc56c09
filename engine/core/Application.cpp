/*
 * Keeps the application's process-wide state in file-scope variables behind static accessors, and
 * screens URLs before they leave the program. OpenUrl asks IsSafeUrl first, then hands a copy to
 * the opener set through SetUrlOpener or, with none set, to SpawnOpener. An arriving deep link
 * replaces the launch URL and is then passed to the registered handlers. None of this state is
 * locked or atomic, so it belongs to one thread.
 */
#include "engine/core/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdio>

#ifndef MOSSARIA_VERSION
#define MOSSARIA_VERSION "0.0.0"
#endif

extern char** environ;

namespace Engine {

namespace {
bool g_quit = false;
bool g_kiosk = false;
std::string g_launchUrl;
std::function<bool(const std::string&)> g_opener;

bool SpawnOpener(const std::string& url) {
    // posix_spawnp passes the URL as one argument: no shell ever parses it.
    pid_t pid = 0;
    // argv takes pointers to writable characters, so the program name and the URL are copied into
    // local buffers.
    char prog[] = "xdg-open";
    std::string arg = url;
    char* argv[] = {prog, arg.data(), nullptr};
    // Zero means only that the child was started; whether the opener then managed to show the URL
    // is not known here.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "could not start xdg-open to open %s\n", url.c_str());
        return false;
    }
    return true;  // the opener runs on its own; its child is reaped by the OS when we exit
}

bool HasPrefix(std::string_view s, std::string_view p) {
    if (s.size() < p.size()) return false;
    for (size_t i = 0; i < p.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != p[i]) return false;
    return true;
}
}  // namespace

void Application::Quit() {
    g_quit = true;
}
bool Application::IsQuitRequested() {
    return g_quit;
}
void Application::ResetQuit() {
    g_quit = false;
}
bool Application::IsKiosk() {
    return g_kiosk;
}
void Application::SetKiosk(bool kiosk) {
    g_kiosk = kiosk;
}

const std::string& Application::Version() {
    static const std::string v = MOSSARIA_VERSION;
    return v;
}

const std::string& Application::LaunchUrl() {
    return g_launchUrl;
}
void Application::SetLaunchUrl(std::string url) {
    g_launchUrl = std::move(url);
}

std::vector<std::function<void(const std::string&)>>& Application::DeepLinkActivated() {
    static std::vector<std::function<void(const std::string&)>> handlers;
    return handlers;
}

void Application::DeliverDeepLink(const std::string& url) {
    // Stored before the loop, so a handler that calls LaunchUrl already sees the new link.
    // Handlers must not add to or remove from the list while it runs, which could invalidate the
    // iteration.
    g_launchUrl = url;
    for (auto& h : DeepLinkActivated())
        h(url);
}

bool Application::IsSafeUrl(std::string_view url) {
    if (url.empty() || url.size() > 2048) return false;
    for (unsigned char ch : url)
        if (ch <= 0x20 || ch >= 0x7f || ch == '"' || ch == '\'' || ch == '\\' || ch == '`' || ch == '<' ||
            ch == '>')
            return false;
    std::string_view rest;
    if (HasPrefix(url, "mailto:")) {
        rest = url.substr(7);
        const auto at = rest.find('@');
        // Needs text on both sides of the first '@': "mailto:a@b" passes, "mailto:@b" and
        // "mailto:a@" do not.
        return at != std::string_view::npos && at > 0 && at + 1 < rest.size();
    }
    if (HasPrefix(url, "https://"))
        rest = url.substr(8);
    else if (HasPrefix(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    // A host: letters, digits, dots and hyphens, then an optional port and path.
    size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    const auto colon = authority.find(':');
    std::string_view host = authority.substr(0, colon);
    if (host.empty() || host.front() == '.' || host.front() == '-') return false;
    for (unsigned char ch : host)
        if (!std::isalnum(ch) && ch != '.' && ch != '-') return false;
    if (colon != std::string_view::npos) {
        std::string_view port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5) return false;
        for (unsigned char ch : port)
            if (!std::isdigit(ch)) return false;
    }
    return true;
}

bool Application::OpenUrl(std::string_view url) {
    if (!IsSafeUrl(url)) {
        std::fprintf(stderr, "refused to open a URL that is not a plain http, https or mailto link\n");
        return false;
    }
    const std::string u(url);
    return g_opener ? g_opener(u) : SpawnOpener(u);
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) {
    g_opener = std::move(opener);
}

}  // namespace Engine
