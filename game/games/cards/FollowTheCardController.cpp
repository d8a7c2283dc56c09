/*
 * Adds a shuffle to the right-card round: the round's cards are gathered as movers, lifted,
 * swapped in random pairs and lowered, and only afterwards does the round open for touches.
 * InitializationRoutine drives it all; each stage gives new destinations through MoveBy and then
 * waits until AnyMoving reports rest before the next begins. RightCard and WrongCards must already
 * hold the new round's cards when the routine starts.
 */
#include "game/games/cards/FollowTheCardController.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/scene/Fields.h"
#include "game/games/commons/Help.h"
#include "game/shell/Animations.h"

namespace Quillfin::Games::TheRightPicture::Cards {

using Utils::Animations;

void FollowTheCardController::VisitFields(Engine::FieldVisitor& v) {
    TheRightCardController::VisitFields(v);
    v.Field("_blackVeilAnimator", _blackVeilAnimator);
    v.State("YInitialTranslation", YInitialTranslation);
    v.State("YTranslation", YTranslation);
    v.State("NbSwitches", NbSwitches);
    v.State("_cards", _cards);
}

void FollowTheCardController::MoveBy(Mover* mover, Engine::Vec3 by) {
    if (mover) mover->MoveToPoint(mover->Destination + by);
}

bool FollowTheCardController::AnyMoving() const {
    // Gone movers count as at rest and an empty list gives false, so a wait on this can end even
    // if cards vanish on the way.
    for (const Engine::Ref<Mover>& mover : _cards)
        if (mover && mover->IsMoving) return true;
    return false;
}

Engine::Routine FollowTheCardController::InitializationRoutine() {
    _cards.clear();
    auto add = [this](Card* card) {
        if (card)
            if (Mover* mover = card->GetGameObject().GetComponent<Mover>()) _cards.emplace_back(mover);
    };
    add(RightCard.Get());
    for (const Engine::Ref<Card>& wrong : WrongCards)
        add(wrong.Get());

    co_await Engine::Wait(InitializationDuration);
    if (Engine::Animator* veil = _blackVeilAnimator.Get()) veil->SetTrigger(std::string(Animations::Appear));
    for (const Engine::Ref<Mover>& mover : _cards)
        MoveBy(mover.Get(), {0, YInitialTranslation, 0});
    co_await Engine::WaitUntil([this] { return !AnyMoving(); });

    for (int swap = 0; swap < NbSwitches; ++swap) {
        // A fresh copy for each swap: erasing a drawn card from it keeps the two picks distinct,
        // while _cards stays whole for the next swap and the final descent.
        std::vector<Engine::Ref<Mover>> pool = _cards;
        std::vector<Engine::Ref<Mover>> pair;
        for (int n = 0; n < 2 && !pool.empty(); ++n) {
            const auto index = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())));
            if (pool[index]) pair.push_back(pool[index]);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        }
        // Fewer than two cards: the swap is skipped but still counts.
        if (pair.size() < 2) continue;
        MoveBy(pair[0].Get(), {0, YTranslation, 0});
        MoveBy(pair[1].Get(), {0, -YTranslation, 0});
        co_await Engine::WaitUntil([this] { return !AnyMoving(); });
        if (!pair[0] || !pair[1]) continue;
        // Read only now that both cards are at rest. With the first at x = -2 and the second at x
        // = 3, dx is 5, so the first goes to 3 and the second to -2, passing at different heights.
        const float dx = pair[1]->GetTransform().Position().x - pair[0]->GetTransform().Position().x;
        MoveBy(pair[0].Get(), {dx, 0, 0});
        MoveBy(pair[1].Get(), {-dx, 0, 0});
        co_await Engine::WaitUntil([this] { return !AnyMoving(); });
        MoveBy(pair[0].Get(), {0, -YTranslation, 0});
        MoveBy(pair[1].Get(), {0, YTranslation, 0});
        co_await Engine::WaitUntil([this] { return !AnyMoving(); });
    }

    for (const Engine::Ref<Mover>& mover : _cards)
        MoveBy(mover.Get(), {0, -YInitialTranslation, 0});
    if (Engine::Animator* veil = _blackVeilAnimator.Get())
        veil->SetTrigger(std::string(Animations::Disappear));
    co_await Engine::WaitUntil([this] { return !AnyMoving(); });
    // A round whose right card is gone (a broken template) never opens.
    if (!RightCard) co_return;
    Initialized = true;
    // The position is read after the shuffle, so the help marks where the right card ended up, not
    // where it was first shown.
    if (Commons::Help::StaticHelp* help = StaticHelp.Get())
        help->SetStaticHelp(RightCard->GetTransform().Position(), Commons::Help::Help::LongDefaultMaxTimer,
                            Commons::Help::Help::WaitLongAnimationTimer);
}

}  // namespace Quillfin::Games::TheRightPicture::Cards
