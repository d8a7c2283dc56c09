// "TheRightColor": a goal shows its colour as it is (opaque, the water never tints it), and every colour of
// the game is one a small child names and tells from the others, said by the voice under that name.
#include <array>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/core/AssetPaths.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/AudioCatalogue.h"
#include "game/games/shapes/tests/ShapesWorld.h"

namespace ShapesTest {
namespace {

using Json = nlohmann::json;

// CIE L*a*b* of an sRGB colour, for distances as the eye sees them.
std::array<double, 3> Lab(const std::string& hex) {
    double rgb[3];
    for (int i = 0; i < 3; ++i) {
        const double c = std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16) / 255.0;
        rgb[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

Json SceneObjects(const std::string& scene) {
    std::ifstream in(Engine::AssetPaths::AssetsDir() / "scenes" / (scene + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str(), nullptr, true, true)["objects"];
}

TEST(TheRightColorList, EachColourIsOneAChildNamesAndTellsApartAndTheVoiceSaysItsName) {
    Json colors;
    for (const Json& o : SceneObjects("TheRightColor"))
        for (const Json& c : o.value("components", Json::array()))
            if (c["type"] == "TheRightColorController") colors = c["fields"]["Colors"];
    ASSERT_GE(colors.size(), 6u);
    std::ifstream in(Engine::AssetPaths::AssetsDir() / "strings" / "en.json");
    const Json voices = Json::parse(in)["tables"]["Voices"];
    for (size_t i = 0; i < colors.size(); ++i) {
        const std::string name = colors[i]["Id"];
        SCOPED_TRACE(name);
        const auto* audio =
            Quillfin::Audio::FindAudio(static_cast<AudioIdentifier>(colors[i]["AudioIdentifier"].get<int>()));
        ASSERT_NE(audio, nullptr);
        const std::string clip = audio->clip;
        ASSERT_EQ(clip.rfind("voices/", 0), 0u) << clip;
        EXPECT_EQ(voices.value(clip.substr(7), ""), name) << clip;
        // Far apart as the eye sees them: no two shades of one colour (pink and rose).
        const auto a = Lab(colors[i]["Color"]);
        for (size_t j = i + 1; j < colors.size(); ++j) {
            const auto b = Lab(colors[j]["Color"]);
            const double distance = std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
            EXPECT_GT(distance, 30) << name << " and " << colors[j]["Id"].get<std::string>();
        }
    }
}

TEST_F(ShapesWorld, TheRightColorsGoalsAreOpaqueInTheirOwnColour) {
    OpenGame("TheRightColor");
    auto device = Engine::RenderDevice::CreateHeadless(64, 64, true);
    ASSERT_NE(device, nullptr);
    ASSERT_FALSE(Goals().empty());
    for (Shapes::Goal* goal : Goals()) {
        auto* sprite = goal->InnerShape()->GetComponent<Engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        EXPECT_FLOAT_EQ(sprite->GetColor().a, 1.0f) << goal->GetGameObject().Tag();
        // The outline is filled whole: apart from its anti-aliased rim, no pixel of it lets the sea show
        // through (any shape, a donut's hole included).
        const Engine::Image image = device->RasterizeSprite(sprite->Sprite().name, 64, 64);
        ASSERT_FALSE(image.Empty()) << sprite->Sprite().name;
        int drawn = 0, seeThrough = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const float a = image.At(x, y).a;
                drawn += a > 0.05f;
                seeThrough += a > 0.05f && a < 0.95f;
            }
        ASSERT_GT(drawn, 0) << sprite->Sprite().name;
        EXPECT_LT(seeThrough, drawn / 4) << sprite->Sprite().name;
    }
}

}  // namespace
}  // namespace ShapesTest
