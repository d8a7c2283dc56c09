/*
 * Plays the counting games through a robot, working only from what the scene shows: names of
 * objects, sprites and the cards' turned state. Each solver loops over steps: wait for a question
 * or picture not seen before, find the unturned card whose face matches, and tap it until it
 * turns. Play() returns an empty string for a won game and otherwise a message saying where it
 * stopped. Objects are remembered by id, not by pointer, because they can be destroyed while the
 * robot waits.
 */
#include "game/games/numbers/solver/NumbersSolver.h"

#include <memory>
#include <vector>

#include "app/autoplay/Robot.h"
#include "app/autoplay/SolverRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace Mossaria {

namespace {

// How long one tap is given to show its effect before the next try. A card tapped while the step
// is still closed is simply tapped again, so six tries outlast the 1.5 s in which CountTo9 refuses
// touches.
constexpr double kTakeTimeout = 1.0;
// After a right card, the next question or picture comes within about three seconds; this long without
// one means the game is over.
constexpr double kNextTimeout = 8;

std::string SpriteOf(const Engine::GameObject& o) {
    auto* renderer = o.GetComponentInChildren<Engine::SpriteRenderer>(false);
    return renderer ? renderer->Sprite().name : std::string();
}

// Looks at direct children only and gives the first with that name, or null.
Engine::GameObject* Child(const Engine::GameObject& o, const std::string& name) {
    for (Engine::Transform* child : o.GetTransform().Children())
        if (child->Owner().Name() == name) return &child->Owner();
    return nullptr;
}

// The picture on a card's face (the counting cards lie face up).
std::string Face(const Engine::GameObject& card) {
    Engine::GameObject* front = Child(card, "Front");
    Engine::GameObject* picture = front ? Child(*front, "Picture") : nullptr;
    return picture ? SpriteOf(*picture) : std::string();
}

bool Turned(Robot& robot, const Engine::GameObject& card) {
    // A missing or non-boolean field counts as not turned.
    const Robot::Json turned = robot.Field(card, "RightCard", "Turned");
    return turned.is_boolean() && turned.get<bool>();
}

Engine::GameObject* BubblePicture(Robot& robot) {
    Engine::GameObject* shown = nullptr;
    for (Engine::GameObject* bubble : robot.FindWithComponent("Bubble"))
        if (Engine::GameObject* bone = Child(*bubble, "BigBubbleBone"))
            for (Engine::Transform* picture : bone->GetTransform().Children())
                if (picture->Owner().ActiveInHierarchy()) shown = &picture->Owner();
    return shown;
}

// Touches `id` until it turns (touches count only once the step is open).
bool TouchUntilTurned(Robot& robot, std::uint64_t id, int tries) {
    for (int i = 0; i < tries; ++i) {
        // Looked up again on each try, since the card may have gone while the robot waited.
        Engine::GameObject* card = robot.World().FindById(id);
        if (!card || !robot.Tap(*card)) return false;
        if (robot.WaitUntil(
                [&] {
                    Engine::GameObject* o = robot.World().FindById(id);
                    // A card that vanishes after a tap counts as turned: the game has taken it
                    // away. One that is gone before the tap is a failure.
                    return !o || Turned(robot, *o);
                },
                kTakeTimeout))
            return true;
    }
    return false;
}

}  // namespace

std::string CountTo9Solver::Play(Robot& robot, const std::string& gameId) {
    std::uint64_t lastQuestion = 0;
    // The limit ends a game that keeps asking; a won game leaves earlier through the timeout
    // below.
    for (int step = 0; step < 20; ++step) {
        // The question on screen: its things, counted one by one.
        int things = 0;
        std::uint64_t card = 0;
        const bool found = robot.WaitUntil(
            [&] {
                for (Engine::GameObject* question : robot.World().Objects()) {
                    // An answered question stays in the world for a while as it disappears, so its
                    // id is skipped to keep it from being counted twice.
                    if (question->Name() != "Question" || question->Id() == lastQuestion ||
                        !question->ActiveInHierarchy())
                        continue;
                    // Counted afresh for each question and each poll. Three children named "Thing"
                    // give "cards/digit_3", the face to look for.
                    things = 0;
                    for (Engine::Transform* child : question->GetTransform().Children())
                        things += child->Owner().Name() == "Thing";
                    const std::string digit = "cards/digit_" + std::to_string(things);
                    for (Engine::GameObject* c : robot.FindWithComponent("RightCard"))
                        if (!Turned(robot, *c) && Face(*c) == digit) {
                            card = c->Id();
                            // Noted only once a matching card is found; until then the same
                            // question is tried again at the next poll.
                            lastQuestion = question->Id();
                            return true;
                        }
                }
                return false;
            },
            step == 0 ? 15 : kNextTimeout);
        if (!found) {
            // No new question after at least one answer means the game is won. On the first step
            // the same silence is a failure.
            if (step > 0) return "";
            return gameId + ": no question with a card of its number";
        }
        robot.Wait(0.3);
        if (!TouchUntilTurned(robot, card, 6))
            return gameId + ": the card of " + std::to_string(things) + " did not turn";
    }
    return gameId + ": still asking after 20 questions";
}

std::string CountWithCardsSolver::Play(Robot& robot, const std::string& gameId) {
    std::uint64_t lastPicture = 0;
    for (int step = 0; step < 40; ++step) {
        std::uint64_t card = 0;
        std::string wanted;
        const bool found = robot.WaitUntil(
            [&] {
                Engine::GameObject* picture = BubblePicture(robot);
                // The last picture can still be in the bubble after its card is found, so the wait
                // goes on until another id appears.
                if (!picture || picture->Id() == lastPicture) return false;
                wanted = SpriteOf(*picture);
                for (Engine::GameObject* c : robot.FindWithComponent("RightCard"))
                    if (!Turned(robot, *c) && Face(*c) == wanted) {
                        card = c->Id();
                        lastPicture = picture->Id();
                        return true;
                    }
                return false;
            },
            step == 0 ? 15 : kNextTimeout);
        if (!found) {
            // A timeout alone does not prove a win here: it counts only if every card has turned
            // and at least one step was played.
            bool left = false;
            for (Engine::GameObject* c : robot.FindWithComponent("RightCard"))
                left = left || !Turned(robot, *c);
            if (!left && step > 0) return "";
            return gameId + ": no card shows the bubble's picture " + wanted;
        }
        robot.Wait(0.3);
        if (!TouchUntilTurned(robot, card, 6)) return gameId + ": the card of " + wanted + " did not turn";
        bool left = false;
        for (Engine::GameObject* c : robot.FindWithComponent("RightCard"))
            left = left || !Turned(robot, *c);
        // Ends as soon as no unturned card is left, without sitting through the 8 s timeout.
        if (!left) return "";
    }
    return gameId + ": still cards left";
}

void RegisterNumbersSolvers(SolverRegistry& registry) {
    registry.Add("CountTo9", [] { return std::make_unique<CountTo9Solver>(); });
    // These four games share one controller and so one way to play; each call of a factory makes a
    // new solver.
    for (const char* game :
         {"CountWithCards", "AlphabetWithCardsAI", "AlphabetWithCardsJR", "AlphabetWithCardsSZ"})
        registry.Add(game, [] { return std::make_unique<CountWithCardsSolver>(); });
}

}  // namespace Mossaria
