/*
 * Turns a note name into a sound and a flying symbol. The PlayDo to PlaySol actions all go through
 * PlayNote, which finds the sound by name, has PlayMusicalNote play it and copies the symbol that
 * TemplateOf picks. The templates, their copies' parent and the shells are filled in from the
 * scene's fields.
 */
#include "game/games/piano/PlayPianoController.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Instantiate.h"
#include "game/audio/AudiosController.h"
#include "game/games/piano/Note.h"
#include "game/games/piano/ShellNote.h"

namespace Quillfin::Games::PlayPiano {

void PlayPianoController::VisitFields(Engine::FieldVisitor& v) {
    GameController::VisitFields(v);
    v.Field("_playedNotesParent", _playedNotesParent);
    v.Field("_doTemplate", _doTemplate);
    v.Field("_reTemplate", _reTemplate);
    v.Field("_miTemplate", _miTemplate);
    v.Field("_faTemplate", _faTemplate);
    v.Field("_solTemplate", _solTemplate);
    v.Field("ShellNotes", ShellNotes);
}

Engine::GameObject* PlayPianoController::TemplateOf(const std::string& note) const {
    if (note == Note::Do) return _doTemplate.Get();
    if (note == Note::Re) return _reTemplate.Get();
    if (note == Note::Mi) return _miTemplate.Get();
    if (note == Note::Fa) return _faTemplate.Get();
    if (note == Note::Sol) return _solTemplate.Get();
    return nullptr;
}

void PlayPianoController::PlayNote(const std::string& note) {
    const auto sound = Note::Sound(note);
    // An unknown name leaves before the count, so _playedNotes grows only with the five real
    // notes.
    if (!sound) return;
    ++_playedNotes;
    PlayMusicalNote(*sound);
    // A note without a template in the scene still sounds and counts; it just sends no symbol.
    if (const Engine::GameObject* symbol = TemplateOf(note)) {
        // The copy keeps the template's local placement under the parent, so it starts by its shell.
        Engine::GameObject& copy = Engine::Instantiate(*symbol, _playedNotesParent.Get());
        copy.SetActive(true);
    }
}

void PlayPianoController::PlayMusicalNote(Audio::AudioIdentifier note) {
    // With no audio controller the note is silent, but PlayNote carries on and the symbol still
    // flies.
    if (Audio::AudiosController* audio = Audio::AudiosController::Instance()) audio->PlayOneShot(note);
}

void PlayPianoController::PlayDo() {
    PlayNote(std::string(Note::Do));
}
void PlayPianoController::PlayRe() {
    PlayNote(std::string(Note::Re));
}
void PlayPianoController::PlayMi() {
    PlayNote(std::string(Note::Mi));
}
void PlayPianoController::PlayFa() {
    PlayNote(std::string(Note::Fa));
}
void PlayPianoController::PlaySol() {
    PlayNote(std::string(Note::Sol));
}

}  // namespace Quillfin::Games::PlayPiano
