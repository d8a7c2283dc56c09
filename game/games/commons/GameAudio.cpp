/*
 * Routes each sound request to the installed player if there is one, which then stands in for both
 * the sound controller and the scene's audio.
 */
#include "game/games/commons/GameAudio.h"

#include <utility>

#include "game/audio/SoundController.h"
#include "game/shell/AudioHelper.h"

namespace Quillfin::Games::Commons {

namespace {

// A function-local static is built on first use, so a player can be installed even during static
// initialisation.
GameAudio::PlayerFunction& Player() {
    static GameAudio::PlayerFunction player;
    return player;
}

}  // namespace

void GameAudio::SetPlayer(PlayerFunction player) {
    Player() = std::move(player);
}

void GameAudio::PlayAudio(Audio::AudioIdentifier id) {
    if (Player()) {
        Player()(id, false);
        return;
    }
    if (Audio::SoundController* sounds = Audio::SoundController::Instance()) sounds->PlayAudio(id, false);
}

void GameAudio::PlaySceneAudio(Audio::AudioIdentifier id) {
    if (Player()) {
        Player()(id, true);
        return;
    }
    Utils::AudioHelper::PlayAudio(id, false);
}

void GameAudio::PlaySceneVoice(Audio::AudioIdentifier id) {
    if (Player()) {
        Player()(id, true);
        return;
    }
    // This flag alone separates a voice from a scene effect.
    Utils::AudioHelper::PlayAudio(id, true);
}

}  // namespace Quillfin::Games::Commons
