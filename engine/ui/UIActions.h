#pragma once
// Runs a widget's configured action list with the widget's new value (a toggle's state, a slider's value).
#include <functional>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <vector>

namespace Engine {

class ActionList;

/// A call configured without an argument whose method takes one of the value's kind gets `value` (the
/// widget's new state); every other call runs as configured. Returns how many calls ran.
int InvokeWithValue(const ActionList& actions, const nlohmann::json& value);

/// Calls a widget's code listeners in order, each the stored one (a stateful listener keeps its state).
/// A listener must not add or remove listeners of the same list while it runs.
template <class... A>
void CallListeners(std::vector<std::function<void(A...)>>& listeners,
                   const std::type_identity_t<A>&... args) {
    for (size_t i = 0; i < listeners.size(); ++i)
        if (listeners[i]) listeners[i](args...);
}

}  // namespace Engine
