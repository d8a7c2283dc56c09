#pragma once
// The game's window: created by the app for windowed play, absent in headless runs.
#include <memory>
#include <string>

namespace Engine {

class RenderDevice;

struct WindowOptions {
    std::string title = "Mossaria";
    int width = 1280;
    int height = 800;
    bool fullscreen = false;
    /// A child's machine: always full screen, and the window's close request (the close button, Alt+F4, the
    /// desktop's quit) and F11 are ignored; the game leaves only by its own quit.
    bool kiosk = false;
};

/// A desktop window the frames are shown in. Pumps the platform's events (listeners in sdl/SdlEvents.h
/// receive each one); F11 toggles full screen.
class Window {
public:
    virtual ~Window() = default;
    /// Handles pending window events; false once the user has closed the window.
    virtual bool PumpEvents() = 0;
    /// The window's renderer; owned by the window.
    virtual RenderDevice& Device() = 0;
    /// True once after the window was resized, exposed or restored: the picture must be drawn again.
    virtual bool TakeRedrawRequest() = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    /// A real window on the desktop, or null with a message when none can be opened (no display).
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
};

}  // namespace Engine
