#pragma once
// A world with the input and UI systems, a 1920x1080 screen (one pixel per reference pixel), helpers to
// place widgets by canvas rectangle and to press, move and release as a device would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TouchPlayerBinding.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIText.h"

namespace UITest {

/// Stands for the world under the UI: a touch player that logs every event it gets.
class WorldProbe : public Engine::Component, public Engine::TouchPlayerBinding {
public:
    std::vector<Engine::PointerPhase> phases;
    void OnMouseInteraction(const Engine::PointerEventData& e) override { phases.push_back(e.phase); }
    void OnTouch0Interaction(const Engine::PointerEventData& e) override { phases.push_back(e.phase); }
    void OnTouch1Interaction(const Engine::PointerEventData& e) override { phases.push_back(e.phase); }
};

class Fixture : public ::testing::Test {
protected:
    Fixture() {
        world.MakeCurrent();
        ui.SetScreenSize({1920, 1080});
    }

    Engine::GameObject& MakeCanvas(int order = 0, std::string name = "Canvas") {
        auto& o = world.CreateObject(std::move(name));
        o.AddComponent<Engine::Canvas>().SetSortingOrder(order);
        o.AddComponent<Engine::RectTransform>();
        return o;
    }

    /// An object with a rectangle at (x, y, w, h) in its parent's rectangle (top left anchors and pivot).
    Engine::GameObject& MakeRect(Engine::GameObject& parent, Engine::Rect r, std::string name = "Widget") {
        auto& o = world.CreateObject(std::move(name), &parent);
        auto& rt = o.AddComponent<Engine::RectTransform>();
        rt.SetAnchors({0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta({r.w, r.h});
        rt.SetAnchoredPosition({r.x, r.y});
        return o;
    }

    /// A widget of type W with an image as its target graphic.
    template <class W>
    W& MakeWidget(Engine::GameObject& parent, Engine::Rect r, std::string name = "Widget") {
        auto& o = MakeRect(parent, r, std::move(name));
        o.AddComponent<Engine::UIImage>();
        return o.AddComponent<W>();
    }

    void Send(Engine::PointerPhase phase, Engine::Vec2 at, int finger = 0) {
        Engine::PointerEventData e;
        e.finger = finger;
        e.phase = phase;
        e.screen = at;
        e.fromMouse = finger == 0;
        input.Inject(e);
        world.Tick();
    }
    void Press(Engine::Vec2 at, int finger = 0) { Send(Engine::PointerPhase::Began, at, finger); }
    void Move(Engine::Vec2 at, int finger = 0) { Send(Engine::PointerPhase::Moved, at, finger); }
    void Release(Engine::Vec2 at, int finger = 0) { Send(Engine::PointerPhase::Ended, at, finger); }
    void Tap(Engine::Vec2 at, int finger = 0) {
        Press(at, finger);
        Release(at, finger);
    }

    Engine::World world;
    Engine::InputSystem& input = world.AddSystem(std::make_unique<Engine::InputSystem>(world));
    Engine::UISystem& ui = world.AddSystem(std::make_unique<Engine::UISystem>(world));
};

}  // namespace UITest
