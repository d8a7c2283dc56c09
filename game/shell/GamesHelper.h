#pragma once
// Game ids to scenes, the catalogue lookups navigation needs, and the random-mode draw.
#include <optional>
#include <string>
#include <string_view>

#include "game/audio/AudioIdentifier.h"

namespace Quillfin::Utils {

/// Static helpers over the data controller's catalogue; each lookup has a safe answer without one.
class GamesHelper {
public:
    /// Pause between a game's last step and its end, in seconds.
    static constexpr float EndGameWaiting = 2.5f;
    /// Pause between two steps of a game, in seconds.
    static constexpr float GameWaiting = 0.5f;
    /// Prefix of the piano-melody game ids, and the name of the scene they share.
    static constexpr std::string_view PlayPianoMelody = "PlayPianoMelody";
    /// "No game drawn yet" for the random-mode draw.
    static constexpr int NoGameSelected = -1;

    /// True when `game` starts with "PlayPianoMelody".
    static bool IsPlayPianoMelodyGame(std::string_view game);
    /// The scene a game id opens: "PlayPianoMelody" for every melody, otherwise the id itself.
    static std::string SceneForGame(std::string_view game);
    /// The melody a piano-melody id selects: `current` for the bare "PlayPianoMelody", the number after
    /// the prefix (no range check), or `defaultMelody` when the rest is not a decimal integer.
    static int MelodyNumberFor(std::string_view game, int current, int defaultMelody);
    /// The game id played in `scene`: the shared piano scene becomes "PlayPianoMelody" + `melody`.
    static std::string GameNameForScene(std::string_view scene, int melody);

    /// Loads a game by id: the shared piano scene for the melodies, the curtain for the games that need it.
    /// Nothing without a user-interface controller (the melody number may be set all the same).
    static void LoadGame(std::string_view gameName);
    /// Sets the melody number from a piano-melody id and returns the shared scene's name.
    static std::string PreparePlayPianoMelodyScene(std::string_view game);
    /// The id of the game being played: the active scene's name, or "PlayPianoMelody" + the melody.
    static std::string GetGameName();

    /// The game's curtain flag; false without a data controller or for an id not in the catalogue.
    static bool NeedLoadingScreen(std::string_view game);
    /// The game's success count; 0 without a data controller or for an id not in the catalogue.
    static int GetSuccessesForGame(std::string_view game);

    /// The voice that says a digit: One to Nine for 1 to 9, Zero for anything else.
    static Audio::AudioIdentifier GetAudioIdentifierFromNumber(int number);

    /// A position in [0, count) other than `previous`, each equally likely; the only position when
    /// count is 1, and NoGameSelected when count is 0.
    static int DrawRandomGamePosition(int count, int previous);
    /// Draws the next random-mode game, never the one at `previousPosition`, and updates it. None
    /// without a data controller or random-mode games.
    static std::optional<std::string> DrawRandomGame(int& previousPosition);
};

}  // namespace Quillfin::Utils
