#pragma once
// The touch player of the connect-the-dots games.
#include "game/games/commons/Player.h"
#include "game/games/drawpoints/DrawPointsController.h"

namespace Quillfin::Games::DrawPoints {

/// Its main object is the drawing in progress. A touch that begins on the drawing's current dot takes the
/// drawing, if no other finger holds it; the drawing then follows that finger until the touch ends or the
/// chain is complete.
class DrawPointsPlayer : public Commons::Gameplay::Player<DrawPointsController> {
public:
    DrawPointsController* Drawing() const { return MainObject.Get(); }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void OnInteraction(const Engine::PointerEventData& context, int touchId) override;
};

}  // namespace Quillfin::Games::DrawPoints
