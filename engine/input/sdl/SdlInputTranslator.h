#pragma once
// SDL mouse, touch and keyboard events turned into the input system's pointer, text and key events.
#include <SDL.h>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/input/InputSystem.h"

namespace Engine {

/// Feeds an InputSystem from SDL events, exactly as InputSystem::Inject would: the left mouse button is
/// finger 0 (fromMouse); fingers take the lowest free number of 0, 1 and 2 when they touch down and keep it
/// until lifted; a finger that comes down while three are down is ignored until it lifts. SDL's mouse
/// events synthesised from touches are skipped, so a finger is never reported twice.
class SdlInputTranslator {
public:
    /// The drawable area of a window: pixels, and pixels per SDL point (mouse coordinates are in points).
    struct Screen {
        int pixelWidth = 1280, pixelHeight = 800;
        float pixelsPerPointX = 1, pixelsPerPointY = 1;
    };
    /// Finds the screen of the window an event names; the default asks SDL.
    using ScreenQuery = std::function<Screen(Uint32 windowId)>;

    explicit SdlInputTranslator(InputSystem& input, ScreenQuery screen = {});

    /// Translates one event; events of no interest are ignored.
    void Handle(const SDL_Event& event);

    /// Asks SDL for a window's sizes (the default query).
    static Screen SdlScreen(Uint32 windowId);

private:
    struct Touch {
        SDL_TouchID device;
        SDL_FingerID finger;
        bool operator==(const Touch&) const = default;
    };

    void Pointer(int finger, PointerPhase phase, Vec2 screen, bool fromMouse);
    void Finger(const SDL_TouchFingerEvent& e, Uint32 type);
    void CancelAll();

    InputSystem& _input;
    ScreenQuery _screen;
    bool _mouseDown = false;
    Vec2 _mouseAt{};
    std::array<std::optional<Touch>, InputSystem::kMaxFingers> _fingers;
    std::array<Vec2, InputSystem::kMaxFingers> _fingerAt{};
    std::vector<Touch> _ignored;  // fingers beyond the third, until they lift
};

}  // namespace Engine
