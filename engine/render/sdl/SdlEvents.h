#pragma once
// Every SDL event the window pumps, handed to the other modules' SDL backends (input, audio).
#include <SDL.h>

#include <functional>

namespace Engine {

/// Calls `listener` with each SDL event, in the order pumped, on the main thread. Listeners stay for the
/// life of the process unless removed with the returned id.
int AddSdlEventListener(std::function<void(const SDL_Event&)> listener);
void RemoveSdlEventListener(int id);
/// Hands one event to every listener (the window's pump; tests may feed events too).
void DispatchSdlEvent(const SDL_Event& event);

}  // namespace Engine
