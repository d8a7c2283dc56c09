#pragma once
// A hidden object of the search games: touched, it flies to the next free slot of the row.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEventData.h"

namespace Quillfin::Games::SearchFor {

class SearchForController;

/// Needs a collider for touches. Touched once only: it takes one slot and flies there, covering 4/s of the
/// remaining way, in front of the slot (one unit nearer); the slot fades when it arrives. With no slot
/// left it stays where it is and may be touched again.
class SearchForObject : public Engine::Component {
public:
    /// Depth of the object over its slot, relative to the slot.
    static constexpr float ZOffset = -1.0f;
    /// Share of the remaining way covered per second.
    static constexpr float Speed = 4.0f;

    void OnPointerDown(const Engine::PointerEventData&) override { OnPointerDown(); }
    void OnPointerDown();

    bool Clicked() const { return _clicked; }
    bool Moving() const { return _move; }
    /// The slot taken, or null.
    Engine::GameObject* Shadow() const { return _shadow.Get(); }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<SearchForController> _gameController;
    bool _clicked = false;
    bool _move = false;
    Engine::Ref<Engine::GameObject> _shadow;
    Engine::Vec3 _nextPosition{};
};

}  // namespace Quillfin::Games::SearchFor
