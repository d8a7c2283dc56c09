#pragma once
// A row of outfit buttons, reordered when it starts: the available outfits first, then the locked ones.
#include "engine/core/Component.h"

/// On the parent of a row; each part keeps its configured order.
class WardrobeOutfitList : public Engine::Component {
protected:
    void Start() override;

private:
    void SortOutfits();
};
