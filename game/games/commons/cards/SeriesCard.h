#pragma once
// The series game's card: shown while named, face up for good when found, gone at the end.
#include "game/games/commons/cards/Card.h"

namespace Quillfin::Games::TheRightPicture::Cards {

/// Lies face down; wrong touches sound the face-down way; at the end it leaves in particles.
class SeriesCard : public Card {
public:
    void InitializeCardPhase2() override {}
    void SelectCard(bool) override {}
    void EndGame() override;

protected:
    Engine::Routine WrongRoutine() override { return FaceDownWrongRoutine(); }
    Engine::Routine TurnCardRoutine(bool playSoundEffect) override;

private:
    Engine::Routine EndGameRoutine();
    bool _ending = false;
};

}  // namespace Quillfin::Games::TheRightPicture::Cards
