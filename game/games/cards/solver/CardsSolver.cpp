#include "game/games/cards/solver/CardsSolver.h"

#include <algorithm>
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
#include "game/games/cards/solver/PairsSolver.h"

namespace Mossaria {

namespace {

// A round lays its cards at once and opens for touches within seconds; this long without a new picture in
// the bubble means there is no next round.
constexpr double kRoundTimeout = 8;
// How long a touched card may take to show that it took the touch, before the solver touches it again.
constexpr double kTurnTimeout = 1.0;
constexpr int kMaxRounds = 40;

// The picture shown by an object: the sprite of the first renderer at or under it.
std::string SpriteOf(const Engine::GameObject& o) {
    auto* renderer = o.GetComponentInChildren<Engine::SpriteRenderer>(false);
    return renderer ? renderer->Sprite().name : std::string();
}

Engine::GameObject* Child(const Engine::GameObject& o, const std::string& name) {
    for (Engine::Transform* child : o.GetTransform().Children())
        if (child->Owner().Name() == name) return &child->Owner();
    return nullptr;
}

// The picture the bubble shows now (the newest hanging from its bone: the last one may still be shrinking
// away), or empty.
std::string BubblePicture(Robot& robot) {
    std::string shown;
    for (Engine::GameObject* bubble : robot.FindWithComponent("Bubble"))
        if (Engine::GameObject* bone = Child(*bubble, "BigBubbleBone"))
            for (Engine::Transform* picture : bone->GetTransform().Children())
                if (picture->Owner().ActiveInHierarchy()) shown = SpriteOf(picture->Owner());
    return shown;
}

// The face-up picture of a card, or empty while it lies face down.
std::string OpenFace(const Engine::GameObject& card) {
    Engine::GameObject* front = Child(card, "Front");
    if (!front || !front->ActiveInHierarchy()) return {};
    Engine::GameObject* picture = Child(*front, "Picture");
    return picture ? SpriteOf(*picture) : std::string();
}

bool Turned(Robot& robot, const Engine::GameObject& card, const std::string& variant) {
    const Robot::Json turned = robot.Field(card, variant, "Turned");
    return turned.is_boolean() && turned.get<bool>();
}

std::string ScoreText(Robot& robot) {
    Engine::GameObject* score = robot.World().Find("Score");
    auto* text = score ? score->GetComponent<Engine::UIText>() : nullptr;
    return text ? text->Text() : std::string();
}

// Touches `card` until it turns (the game may not take touches yet while the cards arrive).
bool TouchUntilTurned(Robot& robot, const Engine::GameObject& card, const std::string& variant, int tries) {
    const std::uint64_t id = card.Id();
    for (int i = 0; i < tries; ++i) {
        Engine::GameObject* now = robot.World().FindById(id);
        if (!now) return false;
        if (!robot.Tap(*now)) return false;
        if (robot.WaitUntil(
                [&] {
                    Engine::GameObject* o = robot.World().FindById(id);
                    return !o || Turned(robot, *o, variant);
                },
                kTurnTimeout))
            return true;
    }
    return false;
}

}  // namespace

std::string RightCardSolver::Play(Robot& robot, const std::string& gameId) {
    const std::string variant = gameId == "MemorizeTheRightCard" ? "MemoryRightCard" : "RightCard";
    for (int round = 0; round < kMaxRounds; ++round) {
        // Each face as it is seen open, by card: the cards to remember close before touches count.
        std::map<std::uint64_t, std::string> seen;
        std::string wanted;
        Engine::GameObject* match = nullptr;
        const bool ready = robot.WaitUntil(
            [&] {
                for (Engine::GameObject* card : robot.FindWithComponent(variant)) {
                    if (Turned(robot, *card, variant)) continue;
                    if (std::string face = OpenFace(*card); !face.empty()) seen[card->Id()] = face;
                }
                wanted = BubblePicture(robot);
                if (wanted.empty()) return false;
                match = nullptr;
                for (Engine::GameObject* card : robot.FindWithComponent(variant)) {
                    auto it = seen.find(card->Id());
                    if (it != seen.end() && it->second == wanted && !Turned(robot, *card, variant))
                        match = card;
                }
                // Remembering: wait until the faces have closed, as the child must.
                return match && (variant == "RightCard" || OpenFace(*match).empty());
            },
            kRoundTimeout);
        if (!ready) {
            if (round > 0 && ScoreText(robot) == "0") return "";
            return gameId + ": no card matches the bubble's picture " + (wanted.empty() ? "(none)" : wanted);
        }
        // A moment's look, as a child would.
        robot.Wait(0.3);
        if (!TouchUntilTurned(robot, *match, variant, 8)) return gameId + ": the right card did not turn";
        if (ScoreText(robot) == "1") {
            // The last answer: its turn ends the game.
            return "";
        }
        // The next round comes when this card's turn calls for it.
        robot.WaitUntil([&] { return BubblePicture(robot) != wanted || BubblePicture(robot).empty(); }, 5);
    }
    return gameId + ": still not won after " + std::to_string(kMaxRounds) + " rounds";
}

std::string SeriesSolver::Play(Robot& robot, const std::string& gameId) {
    const double since = robot.Time();
    std::set<std::string> names;
    if (gameId == "NumberSeries")
        names = {"Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
    else
        for (char c = 'A'; c <= 'Z'; ++c)
            names.insert(std::string(1, c));
    auto heard = [&] {
        std::vector<std::string> out;
        for (const std::string& n : robot.NamesHeardSince(since))
            if (names.count(n)) out.push_back(n);
        return out;
    };
    // The cards are all laid before the first name is said; then each is named once, left to right.
    if (!robot.WaitUntil([&] { return !heard().empty(); }, 15)) return gameId + ": no card was named";
    std::vector<Engine::GameObject*> cards = robot.FindWithComponent("SeriesCard");
    if (cards.empty()) return gameId + ": no cards";
    std::sort(cards.begin(), cards.end(), [](const Engine::GameObject* a, const Engine::GameObject* b) {
        return a->GetTransform().Position().x < b->GetTransform().Position().x;
    });
    const size_t count = cards.size();
    if (!robot.WaitUntil([&] { return heard().size() >= count; }, 10))
        return gameId + ": only " + std::to_string(heard().size()) + " of the cards were named";
    std::map<std::string, std::uint64_t> place;
    const std::vector<std::string> presented = heard();
    for (size_t i = 0; i < count; ++i)
        place[presented[i]] = cards[i]->Id();
    // Then each is asked for by its name.
    for (size_t asked = 0; asked < count; ++asked) {
        if (!robot.WaitUntil([&] { return heard().size() > count + asked; }, 10))
            return gameId + ": the mermaid stopped asking";
        const std::string name = heard()[count + asked];
        auto it = place.find(name);
        if (it == place.end()) return gameId + ": " + name + " was asked for but never shown";
        Engine::GameObject* card = robot.World().FindById(it->second);
        if (!card) return gameId + ": the card of " + name + " is gone";
        robot.Wait(0.3);
        if (!TouchUntilTurned(robot, *card, "SeriesCard", 5))
            return gameId + ": the card of " + name + " did not open";
    }
    return "";
}

void RegisterCardsSolvers(SolverRegistry& registry) {
    for (const char* game : {"TheRightCard", "MemorizeTheRightCard"})
        registry.Add(game, [] { return std::make_unique<RightCardSolver>(); });
    for (const char* game : {"NumberSeries", "LetterSeries"})
        registry.Add(game, [] { return std::make_unique<SeriesSolver>(); });
    RegisterPairsSolvers(registry);
}

}  // namespace Mossaria
