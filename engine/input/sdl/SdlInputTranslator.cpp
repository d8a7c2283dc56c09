/*
 * Turns SDL's mouse, touch, text, key and window events into calls on the input system. Handle
 * sorts events by type, hands touches to Finger, and sends each pointer report through Pointer,
 * which queues it with Inject. What is held is remembered between events: the mouse button and its
 * last position, the touch that owns each finger number, and the touches being ignored. That state
 * is cleared before the end of a press is queued, so a later release of the same press finds
 * nothing held and reports nothing.
 */
#include "engine/input/sdl/SdlInputTranslator.h"

#include <algorithm>

namespace Engine {

// An omitted query is an empty std::function, which tests false and selects SdlScreen. The input
// system is held by reference, so it must outlive the translator.
SdlInputTranslator::SdlInputTranslator(InputSystem& input, ScreenQuery screen)
    : _input(input), _screen(screen ? std::move(screen) : ScreenQuery(&SdlScreen)) {}

SdlInputTranslator::Screen SdlInputTranslator::SdlScreen(Uint32 windowId) {
    Screen s;
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    // No window has id 0, so a caller without an event passes 0 to reach this fallback.
    if (!window) window = SDL_GetMouseFocus();
    if (!window) return s;
    int pointsW = 0, pointsH = 0, pixelsW = 0, pixelsH = 0;
    SDL_GetWindowSize(window, &pointsW, &pointsH);
    // With a renderer, its output size is the area drawn to, which on a high-density display is
    // larger than the window size in points.
    if (SDL_Renderer* renderer = SDL_GetRenderer(window))
        SDL_GetRendererOutputSize(renderer, &pixelsW, &pixelsH);
    else
        SDL_GetWindowSizeInPixels(window, &pixelsW, &pixelsH);
    // Guards the divisions below. The result is then the whole default Screen, never a mix of real
    // and default sizes.
    if (pointsW <= 0 || pointsH <= 0 || pixelsW <= 0 || pixelsH <= 0) return s;
    s.pixelWidth = pixelsW;
    s.pixelHeight = pixelsH;
    // A window 500 points wide with 1000 pixels of output gives 2, so a mouse at point 320 lands
    // on pixel 640.
    s.pixelsPerPointX = static_cast<float>(pixelsW) / static_cast<float>(pointsW);
    s.pixelsPerPointY = static_cast<float>(pixelsH) / static_cast<float>(pointsH);
    return s;
}

void SdlInputTranslator::Pointer(int finger, PointerPhase phase, Vec2 screen, bool fromMouse) {
    PointerEventData e;
    e.finger = finger;
    e.phase = phase;
    e.screen = screen;
    e.fromMouse = fromMouse;
    _input.Inject(e);
}

void SdlInputTranslator::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& b = event.button;
            if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
            const Screen s = _screen(b.windowID);
            const Vec2 at{static_cast<float>(b.x) * s.pixelsPerPointX,
                          static_cast<float>(b.y) * s.pixelsPerPointY};
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // After a press was cancelled at the window's edge, the real button release still
            // arrives; down and _mouseDown are then both false, so the press is not ended twice.
            if (down == _mouseDown) return;  // a press or release we already reported
            _mouseDown = down;
            _mouseAt = at;
            Pointer(0, down ? PointerPhase::Began : PointerPhase::Ended, at, true);
            return;
        }
        case SDL_MOUSEMOTION: {
            const SDL_MouseMotionEvent& m = event.motion;
            // Only a held button makes a pointer: hovering moves nothing on a touch screen either.
            if (m.which == SDL_TOUCH_MOUSEID || !_mouseDown) return;
            const Screen s = _screen(m.windowID);
            const Vec2 at{static_cast<float>(m.x) * s.pixelsPerPointX,
                          static_cast<float>(m.y) * s.pixelsPerPointY};
            // SDL goes on reporting a held button outside the window: the press ends at the edge, as a
            // finger's does when it slides off a screen.
            if (at.x < 0 || at.y < 0 || at.x >= static_cast<float>(s.pixelWidth) ||
                at.y >= static_cast<float>(s.pixelHeight)) {
                // With the flag cleared, coming back into the window with the button still held
                // reports nothing until a new button down. The cancel carries the last position
                // inside the window, not the one outside it.
                _mouseDown = false;
                Pointer(0, PointerPhase::Cancelled, _mouseAt, true);
                return;
            }
            _mouseAt = at;
            Pointer(0, PointerPhase::Moved, _mouseAt, true);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            Finger(event.tfinger, event.type);
            return;
        case SDL_TEXTINPUT:
            _input.InjectText(event.text.text);
            return;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_BACKSPACE) {
                _input.InjectKey(Key::Backspace);  // held down, it repeats like on any text field
            } else if (!event.key.repeat) {
                if (key == SDLK_RETURN || key == SDLK_KP_ENTER) _input.InjectKey(Key::Enter);
                if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) _input.InjectKey(Key::Escape);
            }
            return;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                event.window.event == SDL_WINDOWEVENT_SHOWN) {
                const Screen s = _screen(event.window.windowID);
                _input.SetScreenSize(s.pixelWidth, s.pixelHeight);
            }
            // A window that loses focus may never see the release: end every press now.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelAll();
            // The mouse left the window while held: its press ends there.
            if (event.window.event == SDL_WINDOWEVENT_LEAVE && _mouseDown) {
                _mouseDown = false;
                Pointer(0, PointerPhase::Cancelled, _mouseAt, true);
            }
            return;
        default:
            return;
    }
}

void SdlInputTranslator::Finger(const SDL_TouchFingerEvent& e, Uint32 type) {
    const Touch touch{e.touchId, e.fingerId};
    // An empty slot never equals a touch, so free numbers are passed over and finger stays -1 for
    // a touch that owns none.
    auto slot = std::find(_fingers.begin(), _fingers.end(), std::optional<Touch>(touch));
    const int finger = slot == _fingers.end() ? -1 : static_cast<int>(slot - _fingers.begin());
    const Screen s = _screen(e.windowID);
    // Touch positions come normalised to the window.
    const Vec2 at{e.x * static_cast<float>(s.pixelWidth), e.y * static_cast<float>(s.pixelHeight)};

    if (type == SDL_FINGERDOWN) {
        if (finger >= 0 || std::find(_ignored.begin(), _ignored.end(), touch) != _ignored.end()) return;
        auto free = std::find(_fingers.begin(), _fingers.end(), std::nullopt);
        if (free == _fingers.end()) {
            // Remembered so that a repeated down of this touch cannot claim a number that another
            // finger has freed in the meantime.
            _ignored.push_back(touch);
            return;
        }
        *free = touch;
        const int number = static_cast<int>(free - _fingers.begin());
        _fingerAt[static_cast<size_t>(number)] = at;
        Pointer(number, PointerPhase::Began, at, false);
        return;
    }
    if (finger < 0) {
        // Forgotten on lifting, so a later touch with the same ids can get a number again.
        if (type == SDL_FINGERUP) std::erase(_ignored, touch);
        return;
    }
    // Kept for CancelAll, which has no touch event to read a position from.
    _fingerAt[static_cast<size_t>(finger)] = at;
    if (type == SDL_FINGERUP) {
        *slot = std::nullopt;
        Pointer(finger, PointerPhase::Ended, at, false);
    } else {
        Pointer(finger, PointerPhase::Moved, at, false);
    }
}

// Ends whatever is held, at its last known position. Fingers still on the glass own no number
// afterwards, so their later moves and lifts are dropped until they touch down again.
void SdlInputTranslator::CancelAll() {
    if (_mouseDown) {
        _mouseDown = false;
        Pointer(0, PointerPhase::Cancelled, _mouseAt, true);
    }
    for (size_t i = 0; i < _fingers.size(); ++i)
        if (_fingers[i]) {
            _fingers[i] = std::nullopt;
            Pointer(static_cast<int>(i), PointerPhase::Cancelled, _fingerAt[i], false);
        }
    _ignored.clear();
}

}  // namespace Engine
