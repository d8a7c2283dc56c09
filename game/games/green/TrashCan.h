#pragma once
// The green bin of "ThrowOutTheTrash": swells while a piece hovers over it, puffs bubbles when one goes in.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace Quillfin::Games::Green::ThrowOutTheTrash {

class Trash;

/// On the object tagged "Player", with a trigger collider. It stays swollen while any piece is still over
/// it (two fingers, two pieces), and shrinks back when the last leaves, is dropped elsewhere or thrown in.
class TrashCan : public Engine::Component {
public:
    /// Clears "Smaller" and fires "Bigger".
    void GettingBigger();
    /// Clears "Bigger" and fires "Smaller".
    void GettingSmaller();
    void Disappear();
    void Appear();
    void PlayParticles();

    /// A piece came over the bin; the first one makes it swell.
    void PieceOver(Trash& piece);
    /// A piece left (or is going away); the bin shrinks when none is left over it.
    void PieceAway(const Trash* piece);
    /// How many pieces are over the bin now.
    int PiecesOver();

    Engine::ParticleSystem* Particles() const { return _particles.Get(); }

    void OnTriggerExit2D(const Engine::Collision2D&) override { Prune(); }
    void OnCollisionExit2D(const Engine::Collision2D&) override { Prune(); }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    // Forgets destroyed pieces (their contact ended by destruction); shrinks when that empties the bin.
    void Prune();

    Engine::Ref<Engine::ParticleSystem> _particles;
    Engine::Ref<Engine::Animator> _animator;
    std::vector<Engine::Ref<Trash>> _over;
};

}  // namespace Quillfin::Games::Green::ThrowOutTheTrash
