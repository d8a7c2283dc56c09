#pragma once
// What the parental gate opens once it is passed.
#include <cstdint>

namespace Quillfin::UI {

/// `Closed`: nothing waits behind the gate; `Helping`: the parents' area "Help". 1 is not assigned.
enum class UIStatus : std::int32_t { Closed = 0, Helping = 2 };

}  // namespace Quillfin::UI
