/*
 * Narrows the touches of several fingers to one leader, kept in _leadingFinger, and passes that
 * finger's world position to the animal.
 */
#include "game/games/feedanimals/FeedAnimalsPlayer.h"

#include "engine/scene/Fields.h"
#include "game/games/commons/GameAudio.h"

namespace Quillfin::Games::FeedAnimals {

void FeedAnimalsPlayer::VisitFields(Engine::FieldVisitor& v) {
    v.State("MainObject", MainObject);
    v.State("_leadingFinger", _leadingFinger);
}

void FeedAnimalsPlayer::OnInteraction(const Engine::PointerEventData& context, int touchId) {
    if (context.IsEnd()) {
        // Only the leader's end frees the lead: with finger 2 leading, finger 0 lifting changes
        // nothing.
        if (touchId == _leadingFinger) _leadingFinger = -1;
        return;
    }
    if (context.phase == Engine::PointerPhase::Began) {
        _leadingFinger = touchId;
        Commons::GameAudio::PlayAudio(Audio::AudioIdentifier::BubbleTouch);
    } else if (_leadingFinger == -1) {
        // No finger leads, so this one takes over, without the sound.
        _leadingFinger = touchId;
    } else if (touchId != _leadingFinger) {
        return;
    }
    if (AnimalToFeed* animal = MainObject.Get()) animal->FollowTouch(context.world);
}

}  // namespace Quillfin::Games::FeedAnimals
