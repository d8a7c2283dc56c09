#pragma once
// A world with physics and input, a touch player that writes down its four streams, and SDL event makers.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/TouchPlayerBinding.h"
#include "engine/input/sdl/SdlInputTranslator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem.h"

namespace InputTest {

using namespace Engine;

inline const char* PhaseName(PointerPhase p) {
    switch (p) {
        case PointerPhase::Began:
            return "Began";
        case PointerPhase::Moved:
            return "Moved";
        case PointerPhase::Ended:
            return "Ended";
        case PointerPhase::Cancelled:
            break;
    }
    return "Cancelled";
}

/// "<stream> <phase> <finger> (x,y)", screen pixels rounded.
inline std::string Describe(const char* stream, const PointerEventData& e) {
    char text[96];
    std::snprintf(text, sizeof text, "%s %s %d (%.0f,%.0f)", stream, PhaseName(e.phase), e.finger, e.screen.x,
                  e.screen.y);
    return text;
}

class Player : public Component, public TouchPlayerBinding {
public:
    explicit Player(std::vector<std::string>& log) : _log(log) {}
    void OnMouseInteraction(const PointerEventData& e) override { _log.push_back(Describe("mouse", e)); }
    void OnTouch0Interaction(const PointerEventData& e) override { _log.push_back(Describe("touch0", e)); }
    void OnTouch1Interaction(const PointerEventData& e) override { _log.push_back(Describe("touch1", e)); }
    void OnTouch2Interaction(const PointerEventData& e) override { _log.push_back(Describe("touch2", e)); }

private:
    std::vector<std::string>& _log;
};

/// A world as the game runs it: physics, input and a scene player.
struct InputWorld {
    InputWorld() {
        world.MakeCurrent();
        world.CreateObject("player").AddComponent<Player>(log);
    }
    World world;
    PhysicsSystem& physics = world.AddSystem(std::make_unique<PhysicsSystem>(world));
    InputSystem& input = world.AddSystem(std::make_unique<InputSystem>(world));
    std::vector<std::string> log;

    std::vector<std::string> Take() {
        auto out = log;
        log.clear();
        return out;
    }
};

// --- SDL events as a device sends them -----------------------------------------------------------

inline SDL_Event MouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

inline SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

/// A finger event at normalised window coordinates.
inline SDL_Event FingerEvent(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

/// A 1000 x 500 pixel screen on a high-density display: a mouse point is two pixels.
inline SdlInputTranslator::Screen TestScreen(Uint32) {
    return {1000, 500, 2, 2};
}

}  // namespace InputTest
