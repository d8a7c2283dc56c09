#pragma once
// "CleanTheOil": oil pours over the sea in an opening animation, then the child wipes it away. A paint
// layer shows the oil (the strokes erase it); a grid of invisible targets measures what was wiped.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/PaintLayer.h"
#include "game/games/commons/GameController.h"
#include "game/games/green/OilWiper.h"

namespace Quillfin::Games::Green::CleanTheOil {

class CleanTheOilCharacter;

/// The opening calls SpillOil (oil wall, then camera, go down) and OilDown (play starts: the targets are
/// laid, the paint layer takes strokes). 95 % of the targets wiped fades the rest of the oil; the
/// characters cheer and the game is won once.
class CleanTheOilController : public Commons::GameController {
public:
    static constexpr float ZPosition = 0.0f;
    static constexpr const char* GoDownTrigger = "GoDown";
    static constexpr float CameraAnimationDuration = 3.0f;
    static constexpr float PercentToClean = 0.95f;
    static constexpr float DisappearAnimationSpeed = 0.5f;
    static constexpr float EndGameWaiting = 3.0f;

    ~CleanTheOilController() override;

    /// The oil wall pours; 3 s later the camera follows it down and the characters take fright.
    void SpillOil();
    /// Play starts: targets, no more cinematic objects, the instruction, the hint, strokes on.
    void OilDown();
    /// A target was wiped (it destroys itself).
    void OilCleaned(Engine::GameObject& oilCollider);
    /// The characters' steps come from the opening and the end, not from pieces.
    void Next() override {}

    const std::vector<Engine::Ref<Engine::GameObject>>& OilColliders() const { return _oilColliders; }
    int InitialOilColliders() const { return _nbInitialOilColliders; }
    bool GameOver() const { return _gameOver; }
    bool MakingOilDisappear() const { return _makingOilDisappear; }
    bool PaintManagerReady() const { return _paintManagerReady; }
    float XLimit() const { return _xLimit; }
    float YLimit() const { return _yLimit; }
    bool Playing() const { return _playing; }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool InitializePaintManager();
    void MakeOilDisappear();
    void GetLimits();
    void InstantiateOilColliders();
    void InstantiateOilCollider(float x, float y);
    void CheckIfGameIsOver();
    void TriggerNextOnCharacters();
    void GameOverNotification();
    Engine::Routine SpillOilRoutine();
    Engine::Routine EndGameRoutine();

    Engine::Ref<Engine::GameObject> _oilColliderTemplate;
    Engine::Ref<Engine::PaintLayer> _paintManager;
    Engine::Ref<Engine::Animator> _cameraAnimator;
    Engine::Ref<Engine::Animator> _oilWallAnimator;
    Engine::Ref<Engine::GameObject> _cinematicObjects;
    std::vector<Engine::Ref<CleanTheOilCharacter>> _characters;
    Engine::Ref<Engine::GameObject> _trailHelp;
    float _step = 2;

    std::vector<Engine::Ref<Engine::GameObject>> _oilColliders;
    float _xLimit = 0;
    float _yLimit = 0;
    bool _paintManagerReady = false;
    int _nbInitialOilColliders = 0;
    bool _gameOver = false;
    bool _makingOilDisappear = false;
    // Play has begun: a paint layer that becomes ready after this keeps its strokes on.
    bool _playing = false;
    bool _endStarted = false;
    OilWiper _wiper;
};

}  // namespace Quillfin::Games::Green::CleanTheOil
