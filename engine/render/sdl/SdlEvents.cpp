/*
 * Keeps a process-wide list of callbacks, each under its own id, and passes every dispatched event
 * to them in the order they were added.
 */
#include "engine/render/sdl/SdlEvents.h"

#include <vector>

namespace Engine {

namespace {
struct Listener {
    int id;
    std::function<void(const SDL_Event&)> call;
};
std::vector<Listener>& Listeners() {
    static std::vector<Listener> listeners;
    return listeners;
}
int g_nextId = 1;
}  // namespace

int AddSdlEventListener(std::function<void(const SDL_Event&)> listener) {
    Listeners().push_back({g_nextId, std::move(listener)});
    return g_nextId++;
}

void RemoveSdlEventListener(int id) {
    std::erase_if(Listeners(), [id](const Listener& l) { return l.id == id; });
}

void DispatchSdlEvent(const SDL_Event& event) {
    // A listener may add or remove listeners while handling an event.
    const auto listeners = Listeners();
    // Looping over the copy means a listener added now first hears the next event, and one removed
    // now still gets this one.
    for (const Listener& l : listeners)
        if (l.call) l.call(event);
}

}  // namespace Engine
