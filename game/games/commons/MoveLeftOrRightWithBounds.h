#pragma once
// A horizontal mover that shuttles through a stretch of the screen instead of wrapping at its edges.
#include "game/games/commons/MoveLeftOrRight.h"

namespace Quillfin::Games::Commons::Movement {

/// Shuttles between `_startPosition` and `_limit`: past the limit in its direction it restarts at the start.
class MoveLeftOrRightWithBounds : public MoveLeftOrRight {
public:
    void VisitFields(Engine::FieldVisitor& v) override {
        MoveLeftOrRight::VisitFields(v);
        v.Field("_startPosition", _startPosition);
        v.Field("_limit", _limit);
    }

protected:
    void Start() override;
    bool ReachedMax() override;

private:
    float _startPosition = 0;
    float _limit = 0;
};

}  // namespace Quillfin::Games::Commons::Movement
