/*
 * Loads a card game's shared fields and lays cards for the derived games. InstantiateCard copies a
 * template, scales and activates the copy, then dresses it from one CardData.
 */
#include "game/games/commons/cards/CardsController.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "game/games/commons/SpriteChild.h"
#include "game/games/commons/cards/Card.h"

namespace Quillfin::Games::TheRightPicture::Cards {

void CardsController::VisitFields(Engine::FieldVisitor& v) {
    GameControllerWithScore::VisitFields(v);
    v.Field("CardsDataController", CardsDataController);
    v.Field("CardsPositions", CardsPositions);
    v.Field("CardTemplate", CardTemplate);
    v.Field("ScaleRatio", ScaleRatio);
    v.Field("StaticHelp", StaticHelp);
    v.State("Initialized", Initialized);
}

Card* CardsController::InstantiateCard(const Engine::GameObject* cardTemplate, const CardData& cardData,
                                       Engine::Vec3 position) {
    // Checked before copying, so a refused template leaves no object behind.
    if (!cardTemplate || !cardTemplate->GetComponent<Card>()) return nullptr;
    Engine::GameObject& copy =
        Engine::Instantiate(*cardTemplate, position, cardTemplate->GetTransform().Rotation());
    Engine::Transform& t = copy.GetTransform();
    // The ratio multiplies the template's own scale: 0.5 with a ratio of 0.8 gives 0.4.
    t.SetLocalScale(t.LocalScale() * ScaleRatio);
    // Templates wait inactive in the scene; the copy takes their flag.
    copy.SetActive(true);
    Card* card = copy.GetComponent<Card>();
    // The picture is optional: without the child or its SpriteChild the card is still laid and
    // still gets its voice.
    if (Engine::GameObject* picture = card->GetPictureObject())
        if (auto* sprite = picture->GetComponent<Commons::SpriteChild>())
            sprite->InitializeSprite(cardData.Position, cardData.Scale, cardData.Sprite, cardData.Color);
    card->AudioIdentifier = cardData.AudioIdentifier;
    return card;
}

}  // namespace Quillfin::Games::TheRightPicture::Cards
