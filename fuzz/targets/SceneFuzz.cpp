// A scene file: any bytes, read with every type the game registers, activated, one frame run, every
// template copied.
#include <cstdint>

#include "engine/core/AssetPaths.h"
#include "engine/scene/SceneFuzzEntry.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return Engine::LoadSceneFromBytes(data, size, &MossariaFuzz::GameRegistry());
}
