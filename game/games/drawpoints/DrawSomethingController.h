#pragma once
// A picture built from parts, each drawn in turn as connect-the-dots, each part's look chosen at random
// among its variants; after the last part the picture comes alive and the round is won.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/games/commons/GameController.h"
#include "game/games/drawpoints/DrawPointsController.h"
#include "game/shell/TakePictureButton.h"

namespace Quillfin::Games::DrawPoints {

/// One part of the picture: its variants (templates holding one drawing each) and the one chosen.
struct DrawSomethingPart {
    std::string Id;
    std::vector<Engine::Ref<Engine::GameObject>> templates;
    int ChosenIndex = -1;
    /// When 0 or more, the index of an earlier part whose variant this part repeats (a second eye).
    int SameIndexAs = -1;

    void VisitFields(Engine::FieldVisitor& v);
};

class DrawSomethingController : public Commons::GameController {
public:
    /// A part is drawn: the main animation's "Next" leads to the next part through Notify.
    void Next() override;

    const std::vector<DrawSomethingPart>& Parts() const { return _parts; }
    const std::vector<Engine::Ref<Engine::GameObject>>& StepTemplates() const { return _steps; }
    const std::vector<Engine::Ref<DrawPointsController>>& Drawings() const { return _drawPointsControllers; }
    int StepIndex() const { return _stepIndex; }
    bool Ended() const { return _ended; }

    /// Chooses each part's template into `steps` (tests call it on their own parts).
    static void InitializeStepList(std::vector<DrawSomethingPart>& parts,
                                   std::vector<Engine::Ref<Engine::GameObject>>& steps);

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;
    Engine::Routine NotifyRoutine(float time) override;

private:
    void InstantiatePart(const Engine::GameObject& original);

    Engine::Ref<Engine::Animator> _mainAnimator;
    float _waitBeforeEndingAnimation = 3;
    Engine::Ref<Engine::GameObject> _resultParent;
    std::vector<DrawSomethingPart> _parts;
    Engine::Ref<UI::TakePicture::TakePictureButton> _takePictureButton;
    std::vector<Engine::Ref<Engine::GameObject>> _steps;
    std::vector<Engine::Ref<DrawPointsController>> _drawPointsControllers;
    int _stepIndex = -1;
    bool _ended = false;
};

}  // namespace Quillfin::Games::DrawPoints
