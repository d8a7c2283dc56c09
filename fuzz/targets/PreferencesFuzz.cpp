// The preference file as found on a device: any bytes. What parses must survive a write and a re-read, and
// what a write makes must read back whole, with nothing left out.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/platform/PreferenceFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const Engine::PreferenceParseResult first = Engine::ParsePreferenceFile(bytes);
    if (!first.entries) {
        if (first.error.empty()) {
            std::fprintf(stderr, "a file read as unreadable without saying why\n");
            std::abort();
        }
        return 0;
    }
    const std::string written = Engine::FormatPreferenceFile(*first.entries);
    const Engine::PreferenceParseResult again = Engine::ParsePreferenceFile(written);
    // A file we wrote ourselves that we cannot read back would lose the child's progress at the next start.
    if (!again.entries || again.entries->size() != first.entries->size() || !again.skipped.empty() ||
        again.Newer()) {
        std::fprintf(stderr, "written preferences do not read back: %s\n", again.error.c_str());
        std::abort();
    }
    for (std::size_t i = 0; i < first.entries->size(); ++i) {
        const auto& a = (*first.entries)[i];
        const auto& b = (*again.entries)[i];
        if (a.type != b.type) {
            std::fprintf(stderr, "entry %zu changed type on a re-read\n", i);
            std::abort();
        }
    }
    return 0;
}
