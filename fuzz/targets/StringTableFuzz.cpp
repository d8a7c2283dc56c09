// A string-table file: any bytes.
#include <cstdint>
#include <string_view>

#include "engine/platform/StringTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto result = Engine::ParseStringTable(std::string_view(reinterpret_cast<const char*>(data), size));
    if (result.locale) (void)Engine::IsValidLocaleCode(result.locale->code);
    return 0;
}
