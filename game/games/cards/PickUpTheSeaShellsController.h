#pragma once
// "PickUpTheSeaShells": four different shells lie on the sand; the mermaid's bubble shows one, the child
// touches the shell with the same picture, it jumps into the basket, until the basket holds all four.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Fields.h"
#include "game/games/commons/GameController.h"
#include "game/games/commons/SpriteChild.h"
#include "game/games/commons/StaticHelp.h"
#include "game/games/commons/Bubble.h"

namespace Quillfin::Games::TheRightPicture::PickUpTheSeaShells {

class PickUpTheSeaShellsController;

/// One shell on the sand: a touch hands it to the game; once collected it follows the basket point.
class Shell : public Engine::Component {
public:
    /// Animator trigger of the jump into the basket.
    static constexpr std::string_view InBasketTrigger = "InBasket";
    /// Length of the wrong-shell animation, in seconds.
    static constexpr float WrongAnswerDuration = 1.0f;
    /// Length of the jump into the basket, in seconds.
    static constexpr float AnimationDuration = 1.75f;
    /// The shell's scale once in the basket.
    static constexpr float EndScale = 0.4f;

    /// Starts the wrong-shell sequence (once at a time).
    void WrongAnswer();
    /// Starts the jump towards `inBasket` (may be null: the shell then stays where the jump leaves it).
    void InBasket(Engine::GameObject* inBasket);
    bool IsInBasket() const { return _isInBasket; }
    bool IsWrongInProgress() const { return _wrongInProgress; }

    void OnPointerDown(const Engine::PointerEventData& e) override;
    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Routine WrongRoutine();
    Engine::Routine InBasketRoutine(Engine::Ref<Engine::GameObject> inBasket);

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<PickUpTheSeaShellsController> _gameController;
    bool _isInBasket = false;
    Engine::Ref<Engine::GameObject> _inBasket;
    bool _wrongInProgress = false;
};

/// Laying (0.9 s) → per step: picture in the bubble (touches refused 0.9 s) → waiting → right shell (1.0 s
/// of cheering, touches refused) → the next step; after the last shell the bubble leaves and EndGame().
class PickUpTheSeaShellsController : public Commons::GameController {
public:
    /// From a right touch to the second sound, in seconds.
    static constexpr float GoodAnswerWaiting = 0.15f;
    /// From a right touch to the next step, in seconds.
    static constexpr float HappyAnimationDuration = 1.0f;
    static constexpr float YPosition = -3.0f;
    static constexpr float ZPositon = 0.0f;
    /// Where the shells lie, left to right.
    static const std::vector<Engine::Vec3> Positions;

    /// A touched shell on the sand reports itself.
    void ShellClicked(Shell& shell);
    void Next() override;

    const std::vector<Engine::Ref<Commons::SpriteChild>>& ShellsLeft() const { return _shellsLeft; }
    Commons::SpriteChild* CurrentPicture() const { return _currentPicture.Get(); }
    bool IsInitialized() const { return _initialized; }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    Engine::Routine LayRoutine();
    Engine::Routine StepRoutine();
    Engine::Routine RightShellRoutine(Engine::Ref<Shell> shell);

    std::vector<Engine::SpriteAsset> _sprites;
    Engine::Ref<Engine::GameObject> _shellTemplate;
    Engine::Ref<Engine::GameObject> _pictureTemplate;
    Engine::Ref<Engine::GameObject> _inBasket;
    Engine::Ref<Bubble> _bubble;
    Engine::Ref<Engine::Animator> _mermaidAnimator;
    Engine::Ref<Commons::Help::StaticHelp> _help;
    std::vector<Engine::Ref<Commons::SpriteChild>> _shellsLeft;
    Engine::Ref<Commons::SpriteChild> _currentPicture;
    bool _initialized = false;
    bool _stepOver = false;
    bool _ended = false;
};

}  // namespace Quillfin::Games::TheRightPicture::PickUpTheSeaShells

#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/AssetProblem.h"

namespace Quillfin::Games::TheRightPicture::PickUpTheSeaShells {

/// `--check-assets`: a shell game lays one shell per picture, four at most; fewer than four pictures is a
/// game that asks for fewer shells than it should.
void CheckShellsScene(const std::string& file, const nlohmann::json& document,
                      Engine::AssetProblems& problems);

}  // namespace Quillfin::Games::TheRightPicture::PickUpTheSeaShells
