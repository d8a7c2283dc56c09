#pragma once
// The one component of a game scene that receives every pointer event and hands each finger's press to the
// object that finger acts on.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/TouchPlayerBinding.h"
#include "game/games/commons/TouchHandler.h"

namespace Quillfin::Games::Commons::Gameplay {

/// Base of the touch players; T is the kind of object (a component) the game's fingers act on. Follows the
/// mouse and three fingers; the mouse and the first finger are finger 0 and share one handler, so no object
/// is ever held by two fingers at once.
template <class T>
class Player : public Engine::Component, public Engine::TouchPlayerBinding {
public:
    /// Number of fingers followed.
    static constexpr int MaxNbTouches = 3;

    /// The active player for this T (the latest scene's); null when none is alive.
    static Player* Instance() { return _instance.Get(); }

    void OnMouseInteraction(const Engine::PointerEventData& context) override { OnInteraction(context, 0); }
    void OnTouch0Interaction(const Engine::PointerEventData& context) override { OnInteraction(context, 0); }
    void OnTouch1Interaction(const Engine::PointerEventData& context) override { OnInteraction(context, 1); }
    void OnTouch2Interaction(const Engine::PointerEventData& context) override { OnInteraction(context, 2); }

    /// Sets the object the player acts on when fingers do not pick their own.
    void UpdateMainObject(T* newObject) { MainObject = newObject; }

protected:
    void Awake() override {
        InitializeInstance();
        Initialize();
    }

    /// What one finger's event does in this game. `touchId` is the finger number, 0 to 2.
    virtual void OnInteraction(const Engine::PointerEventData& context, int touchId) = 0;

    /// The handler of finger `touchId`; null outside 0 to MaxNbTouches - 1.
    TouchHandler<T>* GetTouchHandler(int touchId) {
        if (touchId < 0 || touchId >= MaxNbTouches) return nullptr;
        return &_touchHandlers[static_cast<size_t>(touchId)];
    }

    /// True when no handler other than `touchHandler` holds `obj` (free handlers are skipped).
    bool IsObjectFree(const TouchHandler<T>& touchHandler, const T* obj) const {
        for (const TouchHandler<T>& other : _touchHandlers) {
            if (&other == &touchHandler || !other.IsInteracting()) continue;
            if (other.GetObject() == obj) return false;
        }
        return true;
    }

    /// The object acted on when fingers do not pick their own; may be empty.
    Engine::Ref<T> MainObject;

private:
    void InitializeInstance() {
        // A player left from an earlier scene, destroyed or on its way out, counts as none.
        Player* current = _instance.Get();
        if (current && current != this && !current->IsDestroyPending() &&
            !current->GetGameObject().IsDestroyPending()) {
            GetWorld().Destroy(GetGameObject());
            return;
        }
        _instance = this;
    }
    void Initialize() { _touchHandlers = {}; }

    inline static Engine::Ref<Player> _instance;
    std::array<TouchHandler<T>, MaxNbTouches> _touchHandlers{};
};

}  // namespace Quillfin::Games::Commons::Gameplay
