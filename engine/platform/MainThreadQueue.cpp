/*
 * Collects callbacks under a mutex; a pump swaps the whole batch out and runs it unlocked, so a
 * callback may post without deadlock.
 */
#include "engine/platform/MainThreadQueue.h"

namespace Engine {

void MainThreadQueue::Post(std::function<void()> callback) {
    // Calling an empty std::function during a pump would throw.
    if (!callback) return;
    std::lock_guard lock(_mutex);
    _items.push_back(std::move(callback));
}

int MainThreadQueue::Pump() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(_mutex);
        ready.swap(_items);
    }
    // Run outside the lock: a callback may post again.
    for (auto& cb : ready)
        cb();
    return static_cast<int>(ready.size());
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(_mutex);
    return _items.size();
}

}  // namespace Engine
