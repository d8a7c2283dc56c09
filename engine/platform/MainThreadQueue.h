#pragma once
// Callbacks handed to the main thread: any thread posts, the frame loop runs them once per frame.
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/System.h"
#include "engine/platform/CurrentService.h"

namespace Engine {

/// Platform answers (cloud, gallery, review, links) are posted here and run later on the main thread, never
/// inside the call that asked for them.
class MainThreadQueue : public CurrentService<MainThreadQueue> {
public:
    MainThreadQueue() = default;
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    /// Queues `callback` for the next Pump. Safe from any thread.
    void Post(std::function<void()> callback);
    /// Runs what was queued before this call, in order; what those callbacks post waits for the next Pump.
    /// Returns how many ran. Main thread only.
    int Pump();
    /// Callbacks waiting for a Pump.
    std::size_t Pending() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::function<void()>> _items;
};

/// Pumps a queue at the start of every frame (BeginFrame), so answers are seen by that frame's updates.
class MainThreadQueueSystem : public System {
public:
    /// `queue` must outlive the frames this system runs.
    explicit MainThreadQueueSystem(MainThreadQueue& queue) : _queue(queue) {}
    void BeginFrame(World&) override { _queue.Pump(); }

private:
    MainThreadQueue& _queue;
};

}  // namespace Engine
