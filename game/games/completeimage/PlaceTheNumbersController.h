#pragma once
// Place the numbers: ten chunky digits come one at a time, in random order, each to be dropped into its
// box on the wreck's shelf; after the last the frame shrinks away and the game ends.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/games/commons/GameController.h"

namespace Quillfin::Games::Commons::Frames {
class Frame;
}
namespace Quillfin::Games::Commons::Help {
class MovingHelp;
}

namespace Quillfin::Games::Numbers::PlaceTheNumbers {

class PlaceTheNumbersController : public Commons::GameController {
public:
    /// A digit was placed: shows another, or starts the end after the last.
    void Next() override;

    /// The digit on screen now, or null.
    Engine::GameObject* CurrentNumber() const { return _current.Get(); }
    const std::vector<Engine::Ref<Engine::GameObject>>& NumbersTemplatesLeft() const {
        return _numbersTemplatesLeft;
    }
    bool Ending() const { return _ending; }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    /// Copies a template left at random under `_parent`; an empty entry is dropped and another drawn.
    /// False when no template was left to show.
    bool ShowNumber();
    Engine::Routine EndGameRoutine();

    std::vector<Engine::Ref<Engine::GameObject>> _numbersTemplates;
    Engine::Ref<Engine::GameObject> _parent;
    Engine::Ref<Commons::Help::MovingHelp> _help;
    Engine::Ref<Commons::Frames::Frame> _frame;
    std::vector<Engine::Ref<Engine::GameObject>> _numbersTemplatesLeft;
    Engine::Ref<Engine::GameObject> _current;
    bool _ending = false;
};

}  // namespace Quillfin::Games::Numbers::PlaceTheNumbers
