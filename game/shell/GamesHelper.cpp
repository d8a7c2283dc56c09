/*
 * Resolves game ids to scenes and back, looks up catalogue values and draws the random-mode game.
 * The melody games share one scene, so their number travels in PlayPianoMelodies::Melody: LoadGame
 * sets it from the id before it asks for the scene, and GetGameName joins it to the scene's name
 * again. The catalogue lookups and the draw fetch the data controller at each call and fall back
 * on false, 0 or no game without it.
 */
#include "game/shell/GamesHelper.h"

#include <charconv>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "game/data/DataController.h"
#include "game/shell/PlayPianoMelodies.h"
#include "game/shell/ScenesHelper.h"
#include "game/shell/UIController.h"

namespace Quillfin::Utils {

namespace {

// A decimal integer with an optional sign and white space around it, as a melody number is written.
std::optional<int> ParseDecimal(std::string_view text) {
    text = Engine::TrimSpaces(text);
    // from_chars accepts a leading minus but no plus, so a plus is taken off first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "3" passes, "3a" stops short of the end and "99999999999"
    // overflows, so the last two give nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

bool GamesHelper::IsPlayPianoMelodyGame(std::string_view game) {
    return game.starts_with(PlayPianoMelody);
}

std::string GamesHelper::SceneForGame(std::string_view game) {
    return std::string(IsPlayPianoMelodyGame(game) ? PlayPianoMelody : game);
}

int GamesHelper::MelodyNumberFor(std::string_view game, int current, int defaultMelody) {
    if (game == PlayPianoMelody) return current;
    std::string rest;
    // Cuts out each occurrence of the prefix and collects the other characters: "PlayPianoMelody3"
    // leaves "3" and selects 3, while "PlayPianoMelodyX" leaves "X" and selects the default.
    for (size_t at = 0; at < game.size();) {
        if (game.substr(at).starts_with(PlayPianoMelody)) {
            at += PlayPianoMelody.size();
        } else {
            rest += game[at++];
        }
    }
    return ParseDecimal(rest).value_or(defaultMelody);
}

std::string GamesHelper::GameNameForScene(std::string_view scene, int melody) {
    if (scene.starts_with(PlayPianoMelody)) return std::string(PlayPianoMelody) + std::to_string(melody);
    return std::string(scene);
}

void GamesHelper::LoadGame(std::string_view gameName) {
    const std::string scene =
        IsPlayPianoMelodyGame(gameName) ? PreparePlayPianoMelodyScene(gameName) : std::string(gameName);
    UI::UIController* ui = UI::UIController::Instance();
    if (!ui) return;
    // The curtain flag belongs to the game id, not to the scene it shares.
    if (NeedLoadingScreen(gameName)) {
        ui->LoadSceneWithLoadingScreen(scene);
    } else {
        ui->LoadScene(scene, true);
    }
}

std::string GamesHelper::PreparePlayPianoMelodyScene(std::string_view game) {
    using Games::PlayPiano::PlayPianoMelodies;
    PlayPianoMelodies::Melody =
        MelodyNumberFor(game, PlayPianoMelodies::Melody, PlayPianoMelodies::DefaultMelody);
    return std::string(PlayPianoMelody);
}

// With melody 3 set, the scene "PlayPianoMelody" gives "PlayPianoMelody3".
std::string GamesHelper::GetGameName() {
    return GameNameForScene(ScenesHelper::GetCurrentScene(), Games::PlayPiano::PlayPianoMelodies::Melody);
}

bool GamesHelper::NeedLoadingScreen(std::string_view game) {
    const auto* controller = Data::DataController::Instance();
    // A missing controller and an unknown id both end as a null pointer, so the one check below
    // covers them.
    const Data::GameData* data = controller ? controller->Games().Find(game) : nullptr;
    return data && data->NeedLoadingScreen();
}

int GamesHelper::GetSuccessesForGame(std::string_view game) {
    const auto* controller = Data::DataController::Instance();
    const Data::GameData* data = controller ? controller->Games().Find(game) : nullptr;
    return data ? data->Successes() : 0;
}

Audio::AudioIdentifier GamesHelper::GetAudioIdentifierFromNumber(int number) {
    using Audio::AudioIdentifier;
    // Checked before the cast, so the sum stays within the digit voices: 7 gives Zero + 7, and 12
    // gives Zero.
    if (number < 1 || number > 9) return AudioIdentifier::Zero;
    // The digit voices are numbered in a row after Zero.
    return static_cast<AudioIdentifier>(static_cast<std::int32_t>(AudioIdentifier::Zero) + number);
}

int GamesHelper::DrawRandomGamePosition(int count, int previous) {
    if (count <= 0) return NoGameSelected;
    // A single game has no other to change to, so it may repeat.
    if (count == 1) return 0;
    // A previous position outside the list, such as NoGameSelected or one left from a longer list,
    // rules nothing out.
    if (previous < 0 || previous >= count) return Engine::Random::Range(0, count);
    // Drawing among the others and stepping over `previous` gives each of them the same chance as
    // drawing again until it differs, and always ends.
    const int position = Engine::Random::Range(0, count - 1);
    // With count 5 and previous 2 the draw gives 0 to 3: 0 and 1 stay, 2 and 3 become 3 and 4.
    return position >= previous ? position + 1 : position;
}

std::optional<std::string> GamesHelper::DrawRandomGame(int& previousPosition) {
    const auto* controller = Data::DataController::Instance();
    if (!controller) return std::nullopt;
    const std::vector<std::string> games = controller->GetRandomModeGames();
    const int position = DrawRandomGamePosition(static_cast<int>(games.size()), previousPosition);
    if (position == NoGameSelected) return std::nullopt;
    // Written only after a successful draw, so a failed one leaves the caller's value alone. It is
    // a position in a list fetched anew each time, so it stands for the last game only while that
    // list keeps its order.
    previousPosition = position;
    return games[static_cast<size_t>(position)];
}

}  // namespace Quillfin::Utils
