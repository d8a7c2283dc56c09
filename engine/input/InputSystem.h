#pragma once
// Pointer and text input. Device backends and injection feed one queue, which is dispatched at the start of
// the next frame, so an injected event reaches the game exactly like a device's, in the same order and frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/System.h"
#include "engine/input/PointerEventData.h"

namespace Engine {

class World;

/// The keys that text entry listens to (everything else arrives as typed text).
enum class Key { Enter, Backspace, Escape };

/// One per World. Each pointer event, in order:
///   1. its world position is computed through the main camera;
///   2. observers see it (driver logs, tests);
///   3. interceptors (the UI), highest order first: a Began goes to each until one returns true, and then
///      that one alone gets the rest of the press, which the world never sees; the later events of a press
///      that began on the world go to every interceptor (their answer ignored) and then to the world;
///   4. otherwise the world gets it: every touch player (TouchPlayerBinding), then on Began the object
///   nearest
///      the viewer whose collider holds the point gets OnPointerDown on all its components, and at that
///      finger's end the same object gets OnPointerUp.
class InputSystem final : public System {
public:
    /// Fingers followed: 0, 1 and 2. A fourth finger on the screen is ignored.
    static constexpr int kMaxFingers = 3;
    /// Identifies a registered interceptor or listener, for removal. Never 0.
    using Handle = std::uint64_t;
    /// Returns true when it took the event (the world never sees it).
    using PointerInterceptor = std::function<bool(const PointerEventData&)>;

    explicit InputSystem(World& world);
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    /// The input system of World::Current(), or null.
    static InputSystem* Current();

    // --- injection (tests, automation driver, robot child) and device backends -------------------
    /// Queues a pointer event for the next dispatch. `world` is recomputed from `screen`; a finger outside
    /// 0..2 or a position that is not a finite number is dropped; the mouse is always finger 0.
    void Inject(PointerEventData event);
    /// Queues typed UTF-8 text; dropped while text input is off, as a keyboard sends none then.
    void InjectText(std::string utf8);
    void InjectKey(Key key);

    // --- pointer routing -------------------------------------------------------------------------
    /// Adds a pointer interceptor; higher orders are asked first, equal orders in registration order. Only a
    /// Began can be taken; an interceptor that returns false for every event watches the world's presses.
    Handle AddPointerInterceptor(int order, PointerInterceptor interceptor);
    /// Sees every pointer event before the interceptors; its return value is ignored.
    Handle AddPointerObserver(std::function<void(const PointerEventData&)> observer);

    // --- text entry ------------------------------------------------------------------------------
    /// Turns text entry on (shows the on-screen keyboard where there is one) and off.
    void StartTextInput();
    void StopTextInput();
    bool IsTextInputActive() const;
    Handle AddTextListener(std::function<void(const std::string& utf8)> listener);
    Handle AddKeyListener(std::function<void(Key)> listener);

    /// Removes any interceptor, observer or listener; unknown handles are ignored. Safe during dispatch.
    void Remove(Handle handle);

    // --- backend hooks ---------------------------------------------------------------------------
    /// Size of the drawable area in pixels, for the screen-to-world mapping used when there is no camera.
    void SetScreenSize(int width, int height);
    /// Called with true/false when text entry starts/stops (the SDL backend switches SDL's text input).
    void SetTextInputSwitch(std::function<void(bool)> onSwitch);
    /// Screen pixels to world units: through Camera::Main() when there is one, otherwise an orthographic
    /// view of half-height 5 centred on the origin over the screen size.
    Vec3 ScreenToWorld(Vec2 pixels) const;

    /// Dispatches everything queued since the last frame.
    void BeginFrame(World& world) override;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace Engine
