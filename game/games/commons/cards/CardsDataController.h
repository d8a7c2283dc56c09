#pragma once
// A card scene's list of card data, in the order the scene gives (the series and counting games read it so).
#include <vector>

#include "engine/core/Component.h"
#include "game/games/commons/cards/CardData.h"

namespace Quillfin::Games::TheRightPicture::Cards {

/// One per card scene.
class CardsDataController : public Engine::Component {
public:
    /// The list itself, not a copy: a game that removes entries while it plays works on its own copy.
    const std::vector<CardData>& GetCardsData() const { return _cardsData; }

    void VisitFields(Engine::FieldVisitor& v) override { v.Field("_cardsData", _cardsData); }

private:
    std::vector<CardData> _cardsData;
};

}  // namespace Quillfin::Games::TheRightPicture::Cards
