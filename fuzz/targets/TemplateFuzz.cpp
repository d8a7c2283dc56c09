// A template file: any bytes, as assets/templates/Fuzz.json beside the real ones, used by a scene twice (as
// an object and as a field's template) so that both the file and its copies are built.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/AssetPaths.h"
#include "engine/scene/SceneFuzzEntry.h"
#include "fuzz/FuzzSupport.h"

namespace {

namespace fs = std::filesystem;

// A copy of the assets folder made of links, with a real templates/ folder that the fuzzed file joins.
fs::path Assets() {
    static const fs::path dir = [] {
        const fs::path real = Engine::AssetPaths::AssetsDir();
        const fs::path farm = MossariaFuzz::ScratchDir("assets");
        for (const auto& entry : fs::directory_iterator(real))
            if (entry.path().filename() != "templates")
                fs::create_directory_symlink(fs::absolute(entry.path()), farm / entry.path().filename());
        fs::create_directories(farm / "templates");
        for (const auto& entry : fs::directory_iterator(real / "templates"))
            fs::create_symlink(fs::absolute(entry.path()), farm / "templates" / entry.path().filename());
        Engine::AssetPaths::SetAssetsDir(farm);
        return farm;
    }();
    return dir;
}

constexpr char kScene[] = R"({"objects": [
  {"id": 1, "use": "Fuzz", "name": "copy", "transform": {"position": [1, 1]}},
  {"id": 2, "name": "holder"},
  {"id": 3, "use": "Fuzz", "parent": 2}
]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path file = Assets() / "templates" / "Fuzz.json";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    return Engine::LoadSceneFromBytes(reinterpret_cast<const std::uint8_t*>(kScene), sizeof kScene - 1,
                                      &MossariaFuzz::GameRegistry());
}
