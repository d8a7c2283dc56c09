#pragma once
// The tiny components of the robot's test games: each game is won by one of the robot's kinds of touch
// (a tap, a held press, three fingers at once, a stroke through dots, a scribble, a melody played back,
// pieces dragged to their goals), and lost by anything less.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/TouchPlayerBinding.h"
#include "engine/render/PaintLayer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "game/audio/AudioCatalogue.h"
#include "game/games/commons/DragNDropOnGoal.h"
#include "game/games/commons/GameAudio.h"
#include "game/games/commons/GameController.h"

namespace RobotTestParts {

// The test game: won after `_steps` steps (one by default).
class RobotTestGame : public Quillfin::Games::Commons::GameController {
public:
    void Next() override {
        if (++_done == _steps) EndGame();
    }
    void VisitFields(Engine::FieldVisitor& v) override {
        GameController::VisitFields(v);
        v.Field("_steps", _steps);
    }

private:
    int _steps = 1;
    int _done = 0;
};

// A part of the game that tells it of a step.
class RobotTestPart : public Engine::Component {
public:
    void VisitFields(Engine::FieldVisitor& v) override { v.Field("_game", _game); }

protected:
    void Step() {
        if (Engine::GameObject* game = _game.Get())
            if (auto* controller = game->GetComponent<RobotTestGame>()) controller->Next();
    }

private:
    Engine::Ref<Engine::GameObject> _game;
};

// A tap on the pearl wins.
class RobotTestPearl : public RobotTestPart {
public:
    void OnPointerDown(const Engine::PointerEventData&) override { Step(); }
};

// While the button is held the fish swims up, else it sinks; let go while the fish is in the ring's band
// and the game is won. A tap is too short, and a press held on blindly takes the fish past the ring.
class RobotTestSwimButton : public RobotTestPart {
public:
    void OnPointerDown(const Engine::PointerEventData&) override { _held = true; }
    void OnPointerUp(const Engine::PointerEventData&) override {
        _held = false;
        Engine::GameObject* fish = _fish.Get();
        const float y = fish ? fish->GetTransform().Position().y : -1e9f;
        if (y >= _low && y <= _high) Step();
    }
    void Update() override {
        Engine::GameObject* fish = _fish.Get();
        if (!fish) return;
        Engine::Vec3 at = fish->GetTransform().Position();
        const float dt = static_cast<float>(GetWorld().DeltaTime());
        at.y = std::clamp(at.y + (_held ? 3.0f : -1.0f) * dt, -3.0f, 4.0f);
        fish->GetTransform().SetPosition(at);
    }
    void VisitFields(Engine::FieldVisitor& v) override {
        RobotTestPart::VisitFields(v);
        v.Field("_fish", _fish);
        v.Field("_low", _low);
        v.Field("_high", _high);
    }

private:
    Engine::Ref<Engine::GameObject> _fish;
    float _low = 1.5f, _high = 2.5f;
    bool _held = false;
};

// Three pads pressed in the same frame win; pressed one after another they do not.
class RobotTestPad : public RobotTestPart {
public:
    void OnPointerDown(const Engine::PointerEventData&) override {
        _down = true;
        _downFrame = GetWorld().FrameCount();
        const auto pads = GetWorld().FindObjectsOfType<RobotTestPad>();
        const bool together = std::all_of(pads.begin(), pads.end(), [&](const RobotTestPad* p) {
            return p->_down && p->_downFrame == _downFrame;
        });
        if (pads.size() == 3 && together) Step();
    }
    void OnPointerUp(const Engine::PointerEventData&) override { _down = false; }

private:
    bool _down = false;
    std::int64_t _downFrame = -1;
};

// A dot of the connect-the-dots; `_order` is its number.
class RobotTestDot : public Engine::Component {
public:
    int Order() const { return _order; }
    void VisitFields(Engine::FieldVisitor& v) override { v.Field("_order", _order); }

private:
    int _order = 0;
};

// The touch player of the dots: one stroke of finger 0 that passes every dot in order, never jumping
// more than `_maxStep` between two frames (a finger slides, it does not teleport), wins.
class RobotTestTracer : public RobotTestPart, public Engine::TouchPlayerBinding {
public:
    void OnTouch0Interaction(const Engine::PointerEventData& e) override {
        const Engine::Vec2 p = e.world.XY();
        if (e.phase == Engine::PointerPhase::Began) {
            _next = 0;
            _jumped = false;
        } else if ((p - _last).Length() > _maxStep) {
            _jumped = true;
        }
        _last = p;
        auto dots = GetWorld().FindObjectsOfType<RobotTestDot>();
        std::sort(dots.begin(), dots.end(),
                  [](const RobotTestDot* a, const RobotTestDot* b) { return a->Order() < b->Order(); });
        if (_next < dots.size() && (dots[_next]->GetTransform().Position().XY() - p).Length() <= _reach)
            ++_next;
        if (e.IsEnd() && !_jumped && !dots.empty() && _next == dots.size()) Step();
    }
    void VisitFields(Engine::FieldVisitor& v) override {
        RobotTestPart::VisitFields(v);
        v.Field("_maxStep", _maxStep);
        v.Field("_reach", _reach);
    }

private:
    float _maxStep = 0.5f;
    float _reach = 0.1f;
    size_t _next = 0;
    bool _jumped = false;
    Engine::Vec2 _last{};
};

// The picture is won once its paint layer covers `_fraction` of it.
class RobotTestColouring : public RobotTestPart {
public:
    void Update() override {
        Engine::GameObject* layer = _layer.Get();
        auto* paint = layer ? layer->GetComponent<Engine::PaintLayer>() : nullptr;
        if (!_won && paint && paint->CoveredFraction() >= _fraction) {
            _won = true;
            Step();
        }
    }
    void VisitFields(Engine::FieldVisitor& v) override {
        RobotTestPart::VisitFields(v);
        v.Field("_layer", _layer);
        v.Field("_fraction", _fraction);
    }

private:
    Engine::Ref<Engine::GameObject> _layer;
    float _fraction = 0.95f;
    bool _won = false;
};

// The piano: a tap on the speaker plays `_melody` a note every half second; the keys played back in the
// same order win, a wrong key starts the answer over.
class RobotTestPiano : public RobotTestPart {
public:
    void OnPointerDown(const Engine::PointerEventData&) override {
        _playing = 0;
        _nextNoteAt = GetWorld().GameTime();
        _answer.clear();
    }
    void Update() override {
        if (_playing >= _melody.size() || GetWorld().GameTime() < _nextNoteAt) return;
        Play(_melody[_playing++]);
        _nextNoteAt = GetWorld().GameTime() + 0.5;
    }
    void Key(const std::string& note) {
        Play(note);
        if (_playing < _melody.size()) return;  // still listening
        _answer.push_back(note);
        if (_answer.back() != _melody[_answer.size() - 1])
            _answer.clear();
        else if (_answer.size() == _melody.size())
            Step();
    }
    void VisitFields(Engine::FieldVisitor& v) override {
        RobotTestPart::VisitFields(v);
        v.Field("_melody", _melody);
    }

    static void Play(const std::string& note) {
        if (const auto* audio = Quillfin::Audio::FindAudioByName(note))
            Quillfin::Games::Commons::GameAudio::PlayAudio(audio->identifier);
    }

private:
    std::vector<std::string> _melody;
    size_t _playing = static_cast<size_t>(-1) >> 1;  // nothing to play until the speaker is tapped
    double _nextNoteAt = 0;
    std::vector<std::string> _answer;
};

class RobotTestKey : public Engine::Component {
public:
    void OnPointerDown(const Engine::PointerEventData&) override {
        if (Engine::GameObject* piano = _piano.Get())
            if (auto* p = piano->GetComponent<RobotTestPiano>()) p->Key(_note);
    }
    void VisitFields(Engine::FieldVisitor& v) override {
        v.Field("_piano", _piano);
        v.Field("_note", _note);
    }

private:
    Engine::Ref<Engine::GameObject> _piano;
    std::string _note;
};

// A piece whose goal is any object of its tag within `_reach` of it when it is let go: snapped there, it
// counts as a step of the game.
class RobotTestPiece : public Quillfin::Games::Commons::Gameplay::DragAndDrop::DragNDropOnGoal {
public:
    void OnTouchMoveAction(Engine::Vec3 touchPosition) override {
        DragNDropOnGoal::OnTouchMoveAction(touchPosition);
        Goal.Reset();
        for (Engine::GameObject* o : GetWorld().Objects())
            if (o != &GetGameObject() && o->Tag() == GetGameObject().Tag() && !o->GetComponent<DragNDrop>() &&
                (o->GetTransform().Position().XY() - touchPosition.XY()).Length() <= _reach)
                Goal = o;
    }
    void VisitFields(Engine::FieldVisitor& v) override {
        v.Field("_game", _game);
        v.Field("_reach", _reach);
    }

protected:
    void OnGoalAction() override {
        DragNDropOnGoal::OnGoalAction();
        if (Engine::GameObject* goal = Goal.Get())
            GetTransform().SetPosition(goal->GetTransform().Position());
        if (Engine::GameObject* game = _game.Get())
            if (auto* controller = game->GetComponent<RobotTestGame>()) controller->Next();
    }

private:
    Engine::Ref<Engine::GameObject> _game;
    float _reach = 0.5f;
};

inline void Register(Engine::ComponentRegistry& registry) {
    registry.Register<RobotTestGame>("RobotTestGame");
    registry.Register<RobotTestPearl>("RobotTestPearl");
    registry.Register<RobotTestSwimButton>("RobotTestSwimButton");
    registry.Register<RobotTestPad>("RobotTestPad");
    registry.Register<RobotTestDot>("RobotTestDot");
    registry.Register<RobotTestTracer>("RobotTestTracer");
    registry.Register<RobotTestColouring>("RobotTestColouring");
    registry.Register<RobotTestPiano>("RobotTestPiano");
    registry.Register<RobotTestKey>("RobotTestKey");
    registry.Register<RobotTestPiece>("RobotTestPiece");
}

}  // namespace RobotTestParts
