// The cloud saved game's bytes, through the reader the cloud merge uses. What reads back must survive a write
// and a re-read with the same counts.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "game/progress/CloudSaveFormat.h"

using namespace Quillfin::Cloud;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CloudSaveContent content =
        CloudSaveFormat::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (content.status != CloudSaveStatus::Ok) return 0;
    std::vector<GameDataOnCloud> games;
    for (const auto& [game, count] : content.successes) {
        if (count < 0) std::abort();
        games.push_back({game, count});
    }
    const std::string text = CloudSaveFormat::Write(games);
    for (unsigned char c : text)
        if (c >= 0x80) std::abort();  // the saved game is ASCII
    const CloudSaveContent again = CloudSaveFormat::Read(text);
    if (again.status != CloudSaveStatus::Ok || again.successes != content.successes) {
        std::fprintf(stderr, "a written saved game does not read back: %s\n", again.error.c_str());
        std::abort();
    }
    return 0;
}
