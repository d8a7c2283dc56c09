/*
 * Tracks which pieces hover over the bin and turns the list's changes between empty and occupied
 * into animator triggers. PieceOver adds an entry; PieceAway and Prune remove entries. The swell
 * fires on the first arrival and the shrink on the last departure, so pieces in between change
 * nothing. A destroyed piece stays listed, its reference giving null, until a later call sweeps it
 * out.
 */
#include "game/games/green/TrashCan.h"

#include <algorithm>
#include <string>

#include "engine/scene/Fields.h"
#include "game/games/green/Trash.h"
#include "game/shell/Animations.h"

namespace Quillfin::Games::Green::ThrowOutTheTrash {

using Anim = Utils::Animations;

void TrashCan::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_particles", _particles);
    v.State("_animator", _animator);
    v.State("_over", _over);
}

void TrashCan::Awake() {
    _animator = GetGameObject().GetComponent<Engine::Animator>();
}

void TrashCan::GettingBigger() {
    if (Engine::Animator* a = _animator.Get()) {
        a->ResetTrigger(std::string(Anim::Smaller));
        a->SetTrigger(std::string(Anim::Bigger));
    }
}

void TrashCan::GettingSmaller() {
    if (Engine::Animator* a = _animator.Get()) {
        a->ResetTrigger(std::string(Anim::Bigger));
        a->SetTrigger(std::string(Anim::Smaller));
    }
}

void TrashCan::Disappear() {
    if (Engine::Animator* a = _animator.Get()) a->SetTrigger(std::string(Anim::Disappear));
}

void TrashCan::Appear() {
    if (Engine::Animator* a = _animator.Get()) a->SetTrigger(std::string(Anim::Appear));
}

void TrashCan::PlayParticles() {
    if (Engine::ParticleSystem* p = _particles.Get()) p->Play();
}

void TrashCan::PieceOver(Trash& piece) {
    // Dead entries go first: one left behind would make the size 2, and the new piece would not
    // start the swell.
    std::erase_if(_over, [](const Engine::Ref<Trash>& r) { return !r.Get(); });
    if (std::any_of(_over.begin(), _over.end(),
                    [&](const Engine::Ref<Trash>& r) { return r.Get() == &piece; }))
        return;
    _over.emplace_back(&piece);
    if (_over.size() == 1) GettingBigger();
}

void TrashCan::PieceAway(const Trash* piece) {
    const size_t before = _over.size();
    std::erase_if(_over, [&](const Engine::Ref<Trash>& r) {
        // A piece awaiting destruction counts as gone even though its reference still resolves.
        // The null test must come first, as the last test dereferences the entry.
        return !r.Get() || r.Get() == piece || r->GetGameObject().IsDestroyPending();
    });
    if (before > 0 && _over.empty()) GettingSmaller();
}

void TrashCan::Prune() {
    PieceAway(nullptr);
}

int TrashCan::PiecesOver() {
    std::erase_if(_over, [](const Engine::Ref<Trash>& r) { return !r.Get(); });
    return static_cast<int>(_over.size());
}

}  // namespace Quillfin::Games::Green::ThrowOutTheTrash
