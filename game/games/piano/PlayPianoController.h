#pragma once
// The piano's game: five shells, each touch sounds its note and sends its symbol flying. On its own it is
// free play, which never ends; the melody game builds on it.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/audio/AudioIdentifier.h"
#include "game/games/commons/GameController.h"

namespace Quillfin::Games::PlayPiano {

class ShellNote;

class PlayPianoController : public Commons::GameController {
public:
    /// For "Do" to "Sol": the note's sound once over whatever plays, and a copy of its flying symbol under
    /// the symbols' parent; any other name does nothing.
    void PlayNote(const std::string& note);
    /// The sound half of PlayNote, through the scene's own sounds (silent when the scene lacks it).
    void PlayMusicalNote(Audio::AudioIdentifier note);
    /// Free play has no steps.
    void Next() override {}

    // Each plays its note; for scene actions (no game code calls them).
    void PlayDo();
    void PlayRe();
    void PlayMi();
    void PlayFa();
    void PlaySol();

    /// The piano's shells, as the scene lists them (entries of destroyed shells read as null).
    const std::vector<Engine::Ref<ShellNote>>& Shells() const { return ShellNotes; }
    /// Notes played since the scene started (the robot and the tests read it).
    int PlayedNotes() const { return _playedNotes; }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    std::vector<Engine::Ref<ShellNote>> ShellNotes;

private:
    Engine::GameObject* TemplateOf(const std::string& note) const;

    Engine::Ref<Engine::GameObject> _playedNotesParent;
    Engine::Ref<Engine::GameObject> _doTemplate;
    Engine::Ref<Engine::GameObject> _reTemplate;
    Engine::Ref<Engine::GameObject> _miTemplate;
    Engine::Ref<Engine::GameObject> _faTemplate;
    Engine::Ref<Engine::GameObject> _solTemplate;
    int _playedNotes = 0;
};

}  // namespace Quillfin::Games::PlayPiano
