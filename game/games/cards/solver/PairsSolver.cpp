/*
 * Plays four kinds of card and shell games through the Robot: Play() reads objects and component
 * fields from the running scene, taps, and waits for a condition under a time limit. An empty
 * result means the game was played through; other results carry the game id and the point where
 * play got stuck. Waits let the game run on and objects may go, so ids are kept across them and
 * looked up again before a tap. The Couples solver pairs cards by tag, while the other two compare
 * sprite names with the picture in the bubble.
 */
#include "game/games/cards/solver/PairsSolver.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "app/autoplay/Robot.h"
#include "app/autoplay/SolverRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIText.h"

namespace Mossaria {

namespace {

// How long a touched card or shell may take to show that it took the touch, before it is touched again.
constexpr double kTakeTimeout = 1.0;

// Pictures are compared by sprite name; an object without a renderer gives an empty name.
std::string SpriteOf(const Engine::GameObject& o) {
    auto* renderer = o.GetComponentInChildren<Engine::SpriteRenderer>(false);
    return renderer ? renderer->Sprite().name : std::string();
}

// Looks at direct children only and takes the first with that name, so a deeper object needs one
// call per level, as in OpenFace().
Engine::GameObject* Child(const Engine::GameObject& o, const std::string& name) {
    for (Engine::Transform* child : o.GetTransform().Children())
        if (child->Owner().Name() == name) return &child->Owner();
    return nullptr;
}

// The newest picture hanging from the bubble's bone (the last one may still be shrinking away), or null.
Engine::GameObject* BubblePicture(Robot& robot) {
    // The loops run on after a hit, so the last active child of the bone wins.
    Engine::GameObject* shown = nullptr;
    for (Engine::GameObject* bubble : robot.FindWithComponent("Bubble"))
        if (Engine::GameObject* bone = Child(*bubble, "BigBubbleBone"))
            for (Engine::Transform* picture : bone->GetTransform().Children())
                if (picture->Owner().ActiveInHierarchy()) shown = &picture->Owner();
    return shown;
}

// A face-down card gives an empty name, as its "Front" is not active in the hierarchy.
std::string OpenFace(const Engine::GameObject& card) {
    Engine::GameObject* front = Child(card, "Front");
    if (!front || !front->ActiveInHierarchy()) return {};
    Engine::GameObject* picture = Child(*front, "Picture");
    return picture ? SpriteOf(*picture) : std::string();
}

// Anything but a boolean true counts as false; the type is checked before the value is read.
bool Flag(Robot& robot, const Engine::GameObject& o, const std::string& component, const std::string& field) {
    const Robot::Json value = robot.Field(o, component, field);
    return value.is_boolean() && value.get<bool>();
}

// The game takes touches (its flag, as the screen shows it: cards down, faces as they will stay).
bool GameOpen(Robot& robot, const std::string& controller, const std::string& field) {
    Engine::GameObject* game = robot.World().FindWithTag("GameController");
    return game && Flag(robot, *game, controller, field);
}

// Gives an empty text when there is no score object or text, so a comparison with "1" then simply
// fails.
std::string ScoreText(Robot& robot) {
    Engine::GameObject* score = robot.World().Find("Score");
    auto* text = score ? score->GetComponent<Engine::UIText>() : nullptr;
    return text ? text->Text() : std::string();
}

// Touches the object `id` until `taken` holds (the game may not take touches yet).
bool TouchUntil(Robot& robot, std::uint64_t id, const std::function<bool()>& taken, int tries) {
    // A try is one tap and a wait of up to kTakeTimeout, so five tries wait about 5 s at most.
    for (int i = 0; i < tries; ++i) {
        // Looked up anew for each tap, since the object may have gone during the wait before.
        Engine::GameObject* now = robot.World().FindById(id);
        if (!now) return false;
        if (!robot.Tap(*now)) return false;
        if (robot.WaitUntil(taken, kTakeTimeout)) return true;
    }
    return false;
}

}  // namespace

// Groups the unturned cards by tag afresh on each pass and touches the first two of the first tag.
// Nothing is remembered between passes, so a couple that did not take is simply found again.
std::string CouplesSolver::Play(Robot& robot, const std::string& gameId) {
    // A prefix test: "Memory6" gives "MemoryCard", "FindCouples12" gives "CoupleCard".
    const std::string variant = gameId.rfind("Memory", 0) == 0 ? "MemoryCard" : "CoupleCard";
    // A card that has gone counts as turned, so a found couple removed from the scene does not
    // hold up the wait.
    auto turned = [&](std::uint64_t id) {
        Engine::GameObject* o = robot.World().FindById(id);
        return !o || Flag(robot, *o, variant, "Turned");
    };
    if (!robot.WaitUntil([&] { return GameOpen(robot, "FindCouplesController", "initialized"); }, 20))
        return gameId + ": the cards never opened for touches";
    // Retries use up passes too: the six couples of "FindCouples12" leave 34 passes for them.
    for (int pairs = 0; pairs < 40; ++pairs) {
        std::map<std::string, std::vector<std::uint64_t>> byTag;
        for (Engine::GameObject* card : robot.FindWithComponent(variant))
            if (!Flag(robot, *card, variant, "Turned")) byTag[card->Tag()].push_back(card->Id());
        // No unturned card is left, which is the way this solver recognises the end.
        if (byTag.empty()) return "";
        auto couple = byTag.begin();
        if (couple->second.size() < 2) return gameId + ": " + couple->first + " has no twin";
        const std::uint64_t first = couple->second[0], second = couple->second[1];
        robot.Wait(0.3);
        Engine::GameObject* a = robot.World().FindById(first);
        if (!a || !robot.Tap(*a)) return gameId + ": could not touch a card of " + couple->first;
        robot.Wait(0.4);
        // One try only, and both cards must be turned: if the first touch was lost, tapping the
        // twin again would not complete the couple.
        if (!TouchUntil(
                robot, second, [&] { return turned(second) && turned(first); }, 1)) {
            // The twin came before the first touch counted: start the couple again.
            robot.Wait(1.0);
            continue;
        }
    }
    return gameId + ": still cards left after 40 couples";
}

// A round has two phases: find the card by its picture while faces are open, then hold on to its
// id until the game takes touches. The id stays with the card wherever the shuffle moves it.
std::string FollowTheCardSolver::Play(Robot& robot, const std::string& gameId) {
    const std::string variant = "MemoryRightCard";
    std::uint64_t lastPicture = 0;
    for (int round = 0; round < 20; ++round) {
        // While the faces are open: which card shows the bubble's picture.
        std::uint64_t followed = 0;
        const bool seen = robot.WaitUntil(
            [&] {
                Engine::GameObject* picture = BubblePicture(robot);
                // The picture of the round before may still hang in the bubble; its id tells it
                // from the new one even if both show the same sprite.
                if (!picture || picture->Id() == lastPicture) return false;
                const std::string wanted = SpriteOf(*picture);
                for (Engine::GameObject* card : robot.FindWithComponent(variant))
                    if (!Flag(robot, *card, variant, "Turned") && OpenFace(*card) == wanted) {
                        followed = card->Id();
                        // Stored only together with a match, so a new picture seen before its card
                        // opens is tried again on the next poll.
                        lastPicture = picture->Id();
                        return true;
                    }
                return false;
            },
            12);
        if (!seen) return gameId + ": no open card showed the bubble's picture";
        // Then the eyes stay on that card until the cards have come down.
        if (!robot.WaitUntil([&] { return GameOpen(robot, "FollowTheCardController", "Initialized"); }, 40))
            return gameId + ": the shuffle never ended";
        // Read before the touch, because the answer may change the score; "1" here means this
        // touch is the last one needed.
        const bool last = ScoreText(robot) == "1";
        robot.Wait(0.3);
        auto taken = [&] {
            Engine::GameObject* o = robot.World().FindById(followed);
            return !o || Flag(robot, *o, variant, "Turned");
        };
        if (!TouchUntil(robot, followed, taken, 5)) return gameId + ": the followed card did not turn";
        if (last) return "";
    }
    return gameId + ": still not won after 20 rounds";
}

// Takes one shell per step, matched by sprite name among those not yet in the basket, and stops
// once none is left outside it.
std::string SeaShellsSolver::Play(Robot& robot, const std::string& gameId) {
    std::uint64_t lastPicture = 0;
    for (int step = 0; step < 8; ++step) {
        std::uint64_t shell = 0;
        const bool found = robot.WaitUntil(
            [&] {
                Engine::GameObject* picture = BubblePicture(robot);
                if (!picture || picture->Id() == lastPicture) return false;
                const std::string wanted = SpriteOf(*picture);
                for (Engine::GameObject* s : robot.FindWithComponent("Shell"))
                    if (!Flag(robot, *s, "Shell", "_isInBasket") && SpriteOf(*s) == wanted) {
                        shell = s->Id();
                        lastPicture = picture->Id();
                        return true;
                    }
                return false;
            },
            10);
        // Without a new match, an empty beach still counts as the end, but only after at least one
        // step, so a scene that showed no shells at all is reported.
        if (!found) {
            bool left = false;
            for (Engine::GameObject* s : robot.FindWithComponent("Shell"))
                left = left || !Flag(robot, *s, "Shell", "_isInBasket");
            if (!left && step > 0) return "";
            return gameId + ": no shell on the sand matches the bubble's picture";
        }
        robot.Wait(0.3);
        auto taken = [&] {
            Engine::GameObject* o = robot.World().FindById(shell);
            return !o || Flag(robot, *o, "Shell", "_isInBasket");
        };
        if (!TouchUntil(robot, shell, taken, 6)) return gameId + ": the shell did not jump into the basket";
        // Counted right after the jump, so the last shell ends the game without waiting 10 s for
        // another picture.
        int left = 0;
        for (Engine::GameObject* s : robot.FindWithComponent("Shell"))
            left += !Flag(robot, *s, "Shell", "_isInBasket");
        if (left == 0) return "";
    }
    return gameId + ": still shells on the sand";
}

void RegisterPairsSolvers(SolverRegistry& registry) {
    // The registry gets a factory, which makes a new solver when called.
    for (const char* game : {"FindCouples6", "FindCouples12", "Memory6", "Memory12"})
        registry.Add(game, [] { return std::make_unique<CouplesSolver>(); });
    registry.Add("FollowTheCard", [] { return std::make_unique<FollowTheCardSolver>(); });
    registry.Add("PickUpTheSeaShells", [] { return std::make_unique<SeaShellsSolver>(); });
}

}  // namespace Mossaria
