#pragma once
// The render module's showcase: sprites at several depths, tints and flips, texts in four languages, a line
// and particles. Tests check its pixels; the demo program shows it in a window.
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace Engine::Demo {

/// Where the checks look, in world units.
inline constexpr Vec2 kRedCentre{-5, 2.5f}, kOverlap{-2.6f, 2.5f}, kArrow{2, 2.5f}, kTinted{5, 2.5f};
inline constexpr float kTextY[4] = {0.9f, 0.1f, -0.7f, -1.5f};
inline constexpr float kLineY = -3;

inline void Build(World& world) {
    GameObject& cam = world.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.GetTransform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>().SetBackgroundColor({0.12f, 0.44f, 0.71f, 1});

    auto sprite = [&](const char* name, const char* asset, Vec3 at,
                      Color tint = Color::White()) -> SpriteRenderer& {
        GameObject& o = world.CreateObject(name);
        o.GetTransform().SetPosition(at);
        return o.AddComponent<SpriteRenderer>(SpriteAsset{asset}, tint);
    };
    sprite("red", "red", {kRedCentre.x, kRedCentre.y, 0}).GetTransform().SetLocalScale({1.5f, 1.5f, 1});
    // The red square in front of the larger blue one, though created after it.
    sprite("far blue", "blue", {-2, 2.5f, 2});
    sprite("near red", "red", {kOverlap.x, kOverlap.y, 1});
    sprite("arrow", "arrow", {kArrow.x, kArrow.y, 0}).SetFlipX(true);
    sprite("tinted", "white", {kTinted.x, kTinted.y, 0}, {1, 0.5f, 0, 1}).GetTransform().SetRotation(30);

    const char* texts[4] = {"Hello, little one!", "Très bien, garçon !", "¡Muy bien, niño!",
                            "Schön, süß, Grüße"};
    for (int i = 0; i < 4; ++i) {
        GameObject& o = world.CreateObject("text");
        o.GetTransform().SetPosition({0, kTextY[i], 0});
        auto& t = o.AddComponent<TextRenderer>(texts[i], 0.6f);
        t.SetColor(i % 2 ? Color{1, 1, 0.6f, 1} : Color::White());
        t.SetBold(i == 0);
    }

    GameObject& line = world.CreateObject("line");
    auto& l = line.AddComponent<LineRenderer>();
    l.SetPositions({{-6, kLineY, 0}, {-3, kLineY, 0}, {-1, kLineY - 1, 0}, {2, kLineY, 0}});
    l.SetWidth(0.25f);
    l.SetColor({1, 0.85f, 0.2f, 1});

    GameObject& bubbles = world.CreateObject("bubbles");
    bubbles.GetTransform().SetPosition({5, -3, -1});
    auto& p = bubbles.AddComponent<ParticleSystem>();
    p.SetStartColors({0.8f, 1, 1, 1}, {0.4f, 0.8f, 1, 1});
    p.SetBurst(40);
    p.SetRate(20);
    p.SetSpeed(1);
    p.SetSize(0.3f);
    p.SetLifetime(1.5f);
    p.SetGravity(-0.5f);
    p.SetShape(ParticleSystem::Shape::Circle, 0.5f);
}

}  // namespace Engine::Demo
