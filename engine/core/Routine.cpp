/*
 * Runs coroutines that pause for game time, a condition, a frame or another coroutine. Start wraps
 * a sequence in a shared state and runs it to its first pause; ResumeDue then walks from the
 * outermost coroutine to the innermost one and resumes that one when its wait is over. The
 * awaiters only write the wait into the promise, and IsDue reads it back. A stop that reaches an
 * executing sequence just sets a flag, which Resume honours once the coroutine has paused.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "engine/core/World.h"

namespace Engine {

struct RoutineState {
    Routine routine;
    const Component* owner = nullptr;
    bool running = false;  // inside resume(): destroying the frame now would be undefined
    bool stopRequested = false;
    bool finished = false;
    RoutineScheduler* scheduler = nullptr;

    // The flag goes up first, so a Stop reached from the destructor of a frame local finds the
    // sequence finished and returns. Replacing the root destroys its frame, and with it Routine
    // objects living in that frame, which destroy theirs.
    void DestroyFrames() {
        finished = true;
        routine = Routine();
    }
};

// --- Routine ---------------------------------------------------------------------------------------

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (_h) _h.destroy();
        _h = o._h;
        o._h = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (_h) _h.destroy();
}

bool Routine::Done() const {
    return !_h || _h.done();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    auto& child = _h.promise();
    // Start sets the world on the outermost promise only, so it is handed down here; a nested Wait
    // reads its clock from it.
    child.world = parent.promise().world;
    child.parent = parent;
    parent.promise().child = _h;
    parent.promise().wait = WaitKind::Child;
    return _h;  // run the child now, up to its first wait
}

std::coroutine_handle<> RoutinePromise::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.parent) {
        p.parent.promise().child = nullptr;
        p.parent.promise().wait = WaitKind::None;
        return p.parent;  // the awaiting sequence goes on in the same frame
    }
    // Nothing awaits the outermost sequence, so control returns to Resume. The frame stays
    // suspended at its end, where Done can see it.
    return std::noop_coroutine();
}

// After this returns the coroutine goes to its final suspend, so a sequence awaiting the failed
// one carries on as after a normal end.
void RoutinePromise::unhandled_exception() {
    // A failing sequence ends; the game goes on.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "routine stopped by exception: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "routine stopped by an unknown exception\n");
    }
}

// --- awaitables ------------------------------------------------------------------------------------

namespace {
void Suspend(RoutinePromise& p, WaitKind kind) {
    p.wait = kind;
    p.suspendedFrame = p.world ? p.world->FrameCount() : 0;
}
}  // namespace

void Wait::await_suspend(std::coroutine_handle<RoutinePromise> h) const {
    auto& p = h.promise();
    Suspend(p, WaitKind::Time);
    // A Wait of 0.5 begun at game time 2.0 is due at 2.5.
    p.resumeAt = (p.world ? p.world->GameTime() : 0.0) + seconds;
}

void WaitUntil::await_suspend(std::coroutine_handle<RoutinePromise> h) {
    auto& p = h.promise();
    Suspend(p, WaitKind::Predicate);
    p.predicate = std::move(predicate);
}

void NextFrame::await_suspend(std::coroutine_handle<RoutinePromise> h) const {
    Suspend(h.promise(), WaitKind::NextFrame);
}

// --- handle ----------------------------------------------------------------------------------------

bool RoutineHandle::IsRunning() const {
    auto s = _state.lock();
    return s && !s->finished && !s->stopRequested;
}

void RoutineHandle::Stop() {
    auto s = _state.lock();
    if (!s || s->finished) return;
    if (s->running)
        s->stopRequested = true;
    else
        s->DestroyFrames();
}

// --- scheduler -------------------------------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineHandle RoutineScheduler::Start(Routine routine, const Component* owner) {
    if (routine.Done()) return {};
    auto s = std::make_shared<RoutineState>();
    s->routine = std::move(routine);
    s->owner = owner;
    s->scheduler = this;
    s->routine.GetHandle().promise().world = &_world;
    // Listed before the first run, so StopOwnedBy can already flag a sequence that gets its own
    // owner stopped.
    _states.push_back(s);
    Resume(s);
    return RoutineHandle(s);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& s) {
    auto h = s->routine.GetHandle();
    // Only the innermost coroutine holds the real wait. When it ends, FinalAwaiter hands over to
    // its parent inside this same resume call.
    while (h.promise().child)
        h = h.promise().child;
    h.promise().wait = WaitKind::None;
    h.promise().predicate = nullptr;
    s->running = true;
    h.resume();
    s->running = false;
    if (s->stopRequested || s->routine.Done()) s->DestroyFrames();
}

bool RoutineScheduler::IsDue(const RoutinePromise& leaf) const {
    // A wait begun in frame 10 is first looked at in frame 11, even Wait(0).
    if (_world.FrameCount() <= leaf.suspendedFrame) return false;
    switch (leaf.wait) {
        case WaitKind::Time:
            // A small tolerance keeps frame-exact waits (30 frames for one second) exact.
            return _world.GameTime() + 1e-9 >= leaf.resumeAt;
        case WaitKind::Predicate:
            return !leaf.predicate || leaf.predicate();
        case WaitKind::NextFrame:
        case WaitKind::None:
            return true;
        case WaitKind::Child:
            return false;
    }
    return false;
}

void RoutineScheduler::ResumeDue() {
    // Sequences started while this runs were already run to their first wait; they wait for the next frame.
    const size_t count = _states.size();
    for (size_t i = 0; i < count && i < _states.size(); ++i) {
        // A copy of the pointer, since the resumed sequence may start another and make the vector
        // reallocate.
        auto s = _states[i];
        if (s->finished) continue;
        auto h = s->routine.GetHandle();
        while (h.promise().child)
            h = h.promise().child;
        if (IsDue(h.promise())) Resume(s);
    }
    // Finished entries stay listed until here, so the indexes above hold while sequences run and
    // stop.
    _states.erase(std::remove_if(_states.begin(), _states.end(), [](const auto& s) { return s->finished; }),
                  _states.end());
}

void RoutineScheduler::StopOwnedBy(const Component* owner) {
    for (auto& s : _states) {
        if (s->owner != owner || s->finished) continue;
        if (s->running)
            s->stopRequested = true;
        else
            s->DestroyFrames();
    }
}

void RoutineScheduler::StopAll() {
    for (auto& s : _states) {
        if (s->running)
            s->stopRequested = true;
        else if (!s->finished)
            s->DestroyFrames();
    }
}

size_t RoutineScheduler::RunningCount() const {
    return static_cast<size_t>(std::count_if(
        _states.begin(), _states.end(), [](const auto& s) { return !s->finished && !s->stopRequested; }));
}

}  // namespace Engine
