#pragma once
// `--check-assets` for the audio catalogue: every identifier has its clip, every voice in every language.

namespace Quillfin::Audio {

/// Adds a check to each string table (assets/strings/<code>.json): its "Voices" table holds a sentence for
/// every voice identifier and each has a spoken clip in that language. The check of the English table also
/// reports missing music, effects and notes. Call once at start-up.
void AddAudioCatalogueCheck();

}  // namespace Quillfin::Audio
