#pragma once
// One card's content, as a card scene lists it: the picture, where it sits on the card, its tint, its voice.
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Fields.h"
#include "game/audio/AudioIdentifier.h"

namespace Quillfin::Games::TheRightPicture::Cards {

/// A plain record; the card games copy it freely.
struct CardData {
    /// The entry's name in the scene; no game reads it.
    std::string Id;
    /// The picture drawn on the card's face.
    Engine::SpriteAsset Sprite;
    /// Local position and scale of the picture inside the card.
    Engine::Vec3 Position{0, 0, 0};
    Engine::Vec3 Scale{1, 1, 1};
    /// Tint of the picture.
    Engine::Color Color{1, 1, 1, 1};
    /// The voice or sound that belongs to the card (a letter, a number, a shape); None when it has none.
    Audio::AudioIdentifier AudioIdentifier = Audio::AudioIdentifier::None;

    void VisitFields(Engine::FieldVisitor& v) {
        v.Field("Id", Id);
        v.Field("Sprite", Sprite);
        v.Field("Position", Position);
        v.Field("Scale", Scale);
        v.Field("Color", Color);
        v.Field("AudioIdentifier", AudioIdentifier);
    }
};

}  // namespace Quillfin::Games::TheRightPicture::Cards
