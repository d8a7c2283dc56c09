// Bytes a second start sends to the running game: judged by the listener, and what it accepts is delivered
// to the running game as a launch link and a frame is run.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/EngineSetup.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/platform/LaunchLink.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Engine::World& world = *MossariaFuzz::RunningGame().world;
    if (!Engine::LaunchLink::AcceptReceivedLink(bytes)) return 0;
    Engine::Application::DeliverDeepLink(std::string(bytes));
    world.Tick();
    return 0;
}
