#pragma once
// The game's window: created by the app for windowed play, absent in headless runs.
#include <memory>
#include <string>

namespace Engine {

struct WindowOptions {
    std::string title = "Mossaria";
    int width = 1280;
    int height = 800;
    bool fullscreen = false;
};

/// A desktop window the frames are shown in. Pumps the platform's events; the input module reads them.
class Window {
public:
    virtual ~Window() = default;
    /// Handles pending window events; false once the user has closed the window.
    virtual bool PumpEvents() = 0;
    /// Shows the frame drawn so far.
    virtual void Present() = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    /// A real window on the desktop, or null with a message when none can be opened (no display).
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
};

}  // namespace Engine
