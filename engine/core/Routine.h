#pragma once
// Timed sequences as C++20 coroutines, owned by a component and resumed by the world once per frame.
//
//   Routine Blink() {
//       co_await Wait(0.5);            // game seconds
//       co_await WaitUntil([&] { return _ready; });  // checked once per frame
//       co_await NextFrame();
//       co_await OtherRoutine();       // runs the other sequence to its end
//   }
//   _blink = StartRoutine(Blink());    // runs up to the first wait right away
//   StopRoutine(_blink);               // always safe, also after it ended
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class World;
class Component;
class RoutineScheduler;

struct RoutinePromise;

/// The return type of every timed sequence. Lazy: nothing runs until it is started or awaited.
class [[nodiscard]] Routine {
public:
    using promise_type = RoutinePromise;
    using Handle = std::coroutine_handle<RoutinePromise>;

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(o._h) { o._h = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Done() const;
    Handle GetHandle() const { return _h; }

    // Awaiting a Routine runs it to its end before the awaiting sequence goes on.
    bool await_ready() const noexcept { return !_h || _h.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle _h = nullptr;
};

/// What a suspended sequence waits for.
enum class WaitKind { None, Time, Predicate, NextFrame, Child };

struct RoutinePromise {
    using Handle = std::coroutine_handle<RoutinePromise>;
    World* world = nullptr;
    Handle parent = nullptr;
    Handle child = nullptr;
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;              // game time, for WaitKind::Time
    std::int64_t suspendedFrame = 0;  // a wait is first checked on a later frame
    std::function<bool()> predicate;  // for WaitKind::Predicate

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
};

/// Suspends for a number of game seconds (resumes on the first frame whose time reaches it).
struct Wait {
    double seconds;
    explicit Wait(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) const;
    void await_resume() const noexcept {}
};

/// Suspends until the predicate is true; it is checked once per frame, from the next frame on.
/// g++ 12 may destroy a temporary inside a co_await expression twice: a predicate whose captures have
/// destructors (a Ref, a string) must be a named variable, `auto ready = [r] {...}; co_await WaitUntil(ready);`.
/// Lambdas capturing only `this` or plain values are safe inline.
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h);
    void await_resume() const noexcept {}
};

/// Suspends until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) const;
    void await_resume() const noexcept {}
};

struct RoutineState;

/// A handle to a started sequence. Copyable; stopping through any copy is always safe.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    void Stop();
    explicit operator bool() const { return IsRunning(); }

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : _state(std::move(s)) {}
    std::weak_ptr<RoutineState> _state;
};

/// Runs the started sequences of one world. Owned by the World.
class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world) : _world(world) {}
    ~RoutineScheduler();

    /// Starts a sequence owned by `owner` (may be null for world-owned ones): runs it to its first wait.
    RoutineHandle Start(Routine routine, const Component* owner);
    /// Resumes every sequence whose wait is over; called once per frame after Update.
    void ResumeDue();
    /// Stops every sequence owned by `owner` (on deactivation or destruction).
    void StopOwnedBy(const Component* owner);
    void StopAll();
    size_t RunningCount() const;

private:
    void Resume(const std::shared_ptr<RoutineState>& s);
    bool IsDue(const RoutinePromise& leaf) const;

    World& _world;
    std::vector<std::shared_ptr<RoutineState>> _states;
};

}  // namespace Engine
