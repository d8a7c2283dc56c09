// The driver's command lines: any bytes, line by line, against the running game. Commands that may run long
// or that end the session are held to a small budget, so one input stays fast; the rest go through as sent.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "app/EngineSetup.h"
#include "app/driver/Driver.h"
#include "fuzz/FuzzSupport.h"

namespace {

// False for lines the harness keeps out: more than two seconds of game time, the end of the session, files.
bool WithinBudget(const std::string& line) {
    const nlohmann::json r = nlohmann::json::parse(line, nullptr, false);
    if (!r.is_object()) return true;
    if (auto it = r.find("do"); it != r.end() && it->is_string()) {
        const std::string& command = it->get_ref<const std::string&>();
        if (command == "quit" || command == "screenshot") return false;
    }
    for (const char* key : {"frames", "seconds", "timeout"}) {
        auto it = r.find(key);
        if (it == r.end() || !it->is_number()) continue;
        const double limit = std::string_view(key) == "frames" ? 60 : 2;
        if (!(it->get<double>() <= limit)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Mossaria::Driver& driver = MossariaFuzz::GameDriver();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    for (int lines = 0; start <= text.size() && lines < 16; ++lines) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string line(text.substr(start, end - start));
        start = end + 1;
        if (!WithinBudget(line)) continue;
        const nlohmann::json answer = driver.HandleLine(line);
        // The protocol promises exactly one object with "ok" for every line.
        if (!answer.is_object() || !answer.contains("ok")) __builtin_trap();
        (void)answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return 0;
}
