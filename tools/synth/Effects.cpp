#include "Effects.h"

#include "Instruments.h"

namespace Synth {

namespace {

Mix Single(const Mono& sound, double seconds, float gain = 1) {
    Mix mix(seconds, false);
    mix.Add(sound, 0, gain);
    return mix;
}

// Notes in sequence (MIDI number, start in seconds), each a bell ringing for `ring` seconds.
Mix Bells(const std::vector<std::pair<int, double>>& notes, double ring, double brightness, double seconds) {
    Mix mix(seconds, false);
    for (auto [note, start] : notes)
        mix.Add(Bell(NoteFrequency(note), ring, brightness), start, 0.6f);
    return mix;
}

}  // namespace

std::vector<Effect> GameEffects() {
    Random random(99);
    std::vector<Effect> out;

    // A soft wooden tick for buttons.
    out.push_back({"effects/click", Single(Mallet(NoteFrequency(84), 0.09), 0.1)});
    // Touching an item: a round little blip upwards.
    {
        Mix m(0.25, false);
        m.Add(Glide(520, 780, 0.2), 0, 0.7f);
        out.push_back({"effects/touch", std::move(m)});
    }
    // A good answer: a bright rising arpeggio.
    out.push_back(
        {"effects/good-answer", Bells({{72, 0}, {76, 0.09}, {79, 0.18}, {84, 0.27}}, 0.7, 0.6, 1.0)});
    // A wrong answer: two soft falling notes, kind rather than harsh.
    {
        Mix m(0.8, false);
        m.Add(Glide(330, 300, 0.3), 0, 0.6f);
        m.Add(Glide(262, 220, 0.45), 0.3, 0.6f);
        out.push_back({"effects/wrong-answer", std::move(m)});
    }
    // Winning a game: a fanfare of bells over a major chord and a sparkle on top.
    {
        Mix m(2.4, false);
        const int melody[] = {72, 76, 79, 84, 79, 84, 88};
        const double starts[] = {0, 0.12, 0.24, 0.36, 0.6, 0.72, 0.9};
        for (int i = 0; i < 7; ++i)
            m.Add(Bell(NoteFrequency(melody[i]), 1.4, 0.7), starts[i], 0.5f);
        m.Add(Pad({NoteFrequency(60), NoteFrequency(64), NoteFrequency(67)}, 2.3), 0, 0.6f);
        for (int i = 0; i < 8; ++i)
            m.Add(Bell(NoteFrequency(96 + random.Below(8)), 0.4, 0.9), 1.0 + i * 0.1, 0.15f,
                  i % 2 ? 0.5f : -0.5f);
        out.push_back({"effects/win", std::move(m)});
    }
    // Touching a bubble: a watery bloop.
    out.push_back({"effects/bubble-touch", Single(Bubble(600, 0.15), 0.18)});
    // A bubble bursting: a tiny pop of bright noise and a quick high bloop.
    {
        Mix m(0.25, false);
        m.Add(NoiseBurst(0.05, 0.8, random), 0, 0.5f);
        m.Add(Bubble(1100, 0.08), 0.01, 0.5f);
        m.Add(Bubble(1500, 0.06), 0.05, 0.3f);
        out.push_back({"effects/bubble-burst", std::move(m)});
    }
    // Getting bigger: a wobbling tone that climbs.
    out.push_back({"effects/getting-bigger", Single(Glide(260, 780, 1.0, 6), 1.05)});
    // Taking a picture: a shutter's two clicks.
    {
        Mix m(0.35, false);
        m.Add(NoiseBurst(0.06, 0.6, random), 0, 0.8f);
        m.Add(NoiseBurst(0.09, 0.4, random), 0.12, 0.6f);
        out.push_back({"effects/take-picture", std::move(m)});
    }
    // A cartoon laugh: "ha ha ha ha ha", falling a little in pitch.
    {
        Mix m(1.5, false);
        for (int i = 0; i < 5; ++i)
            m.Add(Ha(300 - i * 18, 0.2), i * 0.26, 0.8f);
        out.push_back({"effects/cartoon-laugh", std::move(m)});
    }
    // The five piano shells: C4 D4 E4 F4 G4 as soft bells of 1.6 s.
    const char* names[] = {"do", "re", "mi", "fa", "sol"};
    const int notes[] = {60, 62, 64, 65, 67};
    for (int i = 0; i < 5; ++i)
        out.push_back(
            {std::string("piano/") + names[i], Single(Bell(NoteFrequency(notes[i]), 1.6, 0.35), 1.6)});
    return out;
}

}  // namespace Synth
