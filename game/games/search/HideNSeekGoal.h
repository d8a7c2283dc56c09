#pragma once
// One hiding place: a cover with a friend behind it, found when the magnifying glass touches its collider.
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/games/commons/GameCharacter.h"

namespace Quillfin::Games::HideNSeek {

class HideNSeekController;

/// On the place's seeking object (a child of the place, beside the cover and the friend, so that destroying
/// it leaves both). Found once: the cover drops, the friend cheers and stays touchable, the game is told,
/// and the seeking object goes.
class HideNSeekGoal : public Engine::Component {
public:
    /// The cover's trigger when the place is found.
    static constexpr std::string_view ColumnAnimation = "Disappear";

    /// The point the hint aims at: the collider's centre at the place's own depth.
    Engine::Vec3 AimPoint() const;
    bool Found() const { return _found; }

    void VisitFields(Engine::FieldVisitor& v) override;
    void OnTriggerEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;

protected:
    void Start() override;

private:
    void Discover(const Engine::GameObject* other);

    Engine::Ref<Engine::Animator> _columnAnimator;
    Engine::Ref<Animation::GameCharacter> _character;
    Engine::Ref<HideNSeekController> _gameController;
    bool _found = false;
};

}  // namespace Quillfin::Games::HideNSeek
