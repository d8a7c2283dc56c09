#pragma once
// The base of every game played with cards: it lays cards from card data and hears the cards' touches.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/games/commons/GameControllerWithScore.h"
#include "game/games/commons/StaticHelp.h"
#include "game/games/commons/cards/CardData.h"
#include "game/games/commons/cards/CardsDataController.h"

namespace Quillfin::Games::TheRightPicture::Cards {

class Card;

/// Each game implements its rules in SelectCard; cards never judge themselves.
class CardsController : public Commons::GameControllerWithScore {
public:
    /// A touched card reports itself.
    virtual void SelectCard(Card& card) = 0;

    /// True while the game accepts touches.
    bool IsInitialized() const { return Initialized; }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    /// A copy of `cardTemplate` at `position` (world; the template's rotation, no parent), scaled by
    /// ScaleRatio, its picture dressed from `cardData` and its voice set; null when the template is gone or
    /// carries no card, so a broken scene lays nothing rather than a dead object.
    Card* InstantiateCard(const Engine::GameObject* cardTemplate, const CardData& cardData,
                          Engine::Vec3 position);

    Engine::Ref<Cards::CardsDataController> CardsDataController;
    std::vector<Engine::Vec3> CardsPositions;
    Engine::Ref<Engine::GameObject> CardTemplate;
    float ScaleRatio = 1.0f;
    Engine::Ref<Commons::Help::StaticHelp> StaticHelp;
    bool Initialized = false;
};

}  // namespace Quillfin::Games::TheRightPicture::Cards
