#include "Music.h"

#include <algorithm>
#include <cmath>

#include "Instruments.h"

namespace Synth {

namespace {

std::vector<int> ChordNotes(const Chord& c) {
    return {c.root, c.root + (c.minor ? 3 : 4), c.root + 7};
}

bool InChord(int note, const Chord& c) {
    for (int n : ChordNotes(c))
        if ((note - n) % 12 == 0) return true;
    return false;
}

// Nearest index of the scale whose note belongs to the chord, walking from `from`.
int NearestChordTone(const std::vector<int>& scale, int from, const Chord& c) {
    for (int d = 0; d < static_cast<int>(scale.size()); ++d)
        for (int i : {from - d, from + d})
            if (i >= 0 && i < static_cast<int>(scale.size()) &&
                InChord(scale[static_cast<std::size_t>(i)], c))
                return i;
    return from;
}

}  // namespace

Mix Compose(const MusicStyle& style) {
    const double beat = 60.0 / style.bpm, bar = 4 * beat;
    Mix mix(style.bars * bar, true);
    Random random(style.seed);
    const auto& scale = style.melodyScale;
    int position = static_cast<int>(scale.size()) / 2;
    // The melody of the first half comes back in the last quarter, so the piece has a shape, not a wander.
    std::vector<std::vector<std::pair<int, int>>> phrases;  // per bar: (eighth, scale index)

    for (int b = 0; b < style.bars; ++b) {
        const Chord& chord = style.chords[static_cast<std::size_t>(b) % style.chords.size()];
        const double start = b * bar;
        const auto notes = ChordNotes(chord);

        // Pad an octave and a half above the bass, held a little past the bar so chords overlap softly.
        std::vector<double> padFrequencies;
        for (int n : notes)
            padFrequencies.push_back(NoteFrequency(n + 24));
        mix.Add(Pad(padFrequencies, bar + 0.6), start, style.padGain, 0);

        // Bass on beats one and three.
        for (int k = 0; k < 2; ++k)
            mix.Add(Bass(NoteFrequency(chord.root), 2 * beat), start + k * 2 * beat, style.bassGain, -0.1f);

        // Arpeggio rising and falling over the chord, panned a little to the left.
        if (style.arpeggioPerBeat > 0) {
            const int steps = 4 * style.arpeggioPerBeat;
            const int pattern[] = {0, 1, 2, 3, 2, 1};
            for (int s = 0; s < steps; ++s) {
                const int p = pattern[s % 6];
                const int note = p < 3 ? notes[static_cast<std::size_t>(p)] + 24 : notes[0] + 36;
                mix.Add(Mallet(NoteFrequency(note), 0.5), start + s * beat / style.arpeggioPerBeat,
                        style.arpeggioGain * (s % style.arpeggioPerBeat == 0 ? 1.0f : 0.75f), -0.35f);
            }
        }

        // Melody: a gentle random walk that lands on chord tones on the strong beats.
        std::vector<std::pair<int, int>> phrase;
        const int half = style.bars / 2, reprise = style.bars - style.bars / 4;
        if (b >= reprise && b - reprise < static_cast<int>(phrases.size())) {
            phrase = phrases[static_cast<std::size_t>(b - reprise)];
        } else {
            for (int e = 0; e < 8; ++e) {
                const bool strong = e % 4 == 0;
                if (!strong && random.Next() > style.melodyDensity) continue;
                position = std::clamp(position + random.Below(5) - 2, 0, static_cast<int>(scale.size()) - 1);
                if (strong) position = NearestChordTone(scale, position, chord);
                phrase.emplace_back(e, position);
            }
            // The last bar rests on the key note so the loop breathes before it starts again.
            if (b == style.bars - 1) phrase = {{0, NearestChordTone(scale, position, chord)}};
        }
        if (b < half) phrases.push_back(phrase);
        for (std::size_t i = 0; i < phrase.size(); ++i) {
            const auto [eighth, index] = phrase[i];
            const int next = i + 1 < phrase.size() ? phrase[i + 1].first : 8;
            const double length = std::max(0.6, (next - eighth) * beat / 2 + 0.5);
            const double f = NoteFrequency(scale[static_cast<std::size_t>(index)]);
            mix.Add(style.malletMelody ? Mallet(f, length) : Bell(f, length + 0.6, style.brightness),
                    start + eighth * beat / 2, style.melodyGain, 0.25f);
        }

        // Now and then a bubble rises somewhere in the water.
        if (random.Next() < 0.5)
            mix.Add(Bubble(500 + 500 * random.Next(), 0.12), start + random.Next() * bar, 0.08f,
                    static_cast<float>(random.Next() * 1.6 - 0.8));
        if (style.sleighBells) {
            for (int k = 0; k < 4; ++k)
                mix.Add(NoiseBurst(0.12, 1.0, random), start + (k + 0.5) * beat, 0.05f, 0.4f);
        }
    }
    return mix;
}

std::vector<Piece> GamePieces() {
    const Chord C{48}, Dm{38, true}, Em{40, true}, F{41}, G{43}, Am{45, true}, E{40};
    const std::vector<int> majorPentatonic = {67, 69, 72, 74, 76, 79, 81, 84, 86};
    std::vector<Piece> pieces;

    MusicStyle main;  // gentle, under-sea, 64 s
    main.bpm = 90;
    main.bars = 24;
    main.chords = {C, Am, F, G, C, Am, Dm, G};
    main.melodyScale = majorPentatonic;
    main.seed = 7;
    main.melodyDensity = 0.35;
    pieces.push_back({"music/main", main});

    MusicStyle race = main;  // quick and bouncy, for the races
    race.bpm = 124;
    race.bars = 16;
    race.chords = {C, F, G, C, Am, F, G, G};
    race.seed = 11;
    race.melodyDensity = 0.7;
    race.malletMelody = true;
    race.melodyGain = 0.5f;
    race.padGain = 0.3f;
    pieces.push_back({"music/race", race});

    MusicStyle calm = main;  // slow and airy, for painting and drawing
    calm.bpm = 72;
    calm.bars = 16;
    calm.chords = {C, Em, F, C, Am, Em, F, G};
    calm.seed = 23;
    calm.melodyDensity = 0.2;
    calm.arpeggioPerBeat = 1;
    calm.brightness = 0.25;
    pieces.push_back({"music/calm", calm});

    MusicStyle spooky = main;  // a friendly little ghost story, in A minor
    spooky.bpm = 84;
    spooky.bars = 16;
    spooky.chords = {Am, F, Dm, E, Am, Dm, E, E};
    spooky.melodyScale = {64, 67, 69, 71, 72, 74, 76, 79, 81};
    spooky.seed = 31;
    spooky.brightness = 0.2;
    pieces.push_back({"music/spooky", spooky});

    MusicStyle winter = main;  // bells in the snow
    winter.bpm = 104;
    winter.bars = 16;
    winter.chords = {C, G, Am, F, C, G, F, C};
    winter.seed = 43;
    winter.melodyDensity = 0.5;
    winter.brightness = 0.8;
    winter.sleighBells = true;
    pieces.push_back({"music/winter", winter});
    return pieces;
}

}  // namespace Synth
