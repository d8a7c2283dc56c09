#pragma once
// Runs a widget's configured action list with the widget's new value (a toggle's state, a slider's value).
#include <nlohmann/json.hpp>

namespace Engine {

class ActionList;

/// A call configured without an argument whose method takes one of the value's kind gets `value` (the
/// widget's new state); every other call runs as configured. Returns how many calls ran.
int InvokeWithValue(const ActionList& actions, const nlohmann::json& value);

}  // namespace Engine
