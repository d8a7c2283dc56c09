/*
 * Runs a collecting game in which each step asks for one of the shells still on the sand. Start
 * lays the shells and fills _shellsLeft; StepRoutine picks one and shows its picture; a touch
 * travels from Shell::OnPointerDown to ShellClicked, which either plays the shell's wrong answer
 * or starts RightShellRoutine. That routine takes the shell off the list and calls Next, which
 * starts another step or ends the game. Touches count only while _initialized is set and _stepOver
 * is not. CheckShellsScene stands apart and inspects scene data for too few pictures.
 */
#include "game/games/cards/PickUpTheSeaShellsController.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Instantiate.h"
#include "game/games/commons/GameAudio.h"
#include "game/games/commons/Help.h"
#include "game/shell/Animations.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::TheRightPicture::PickUpTheSeaShells {

using Commons::GameAudio;
using Utils::Animations;

namespace {

void Fire(Engine::Animator* animator, std::string_view trigger) {
    if (animator) animator->SetTrigger(std::string(trigger));
}

}  // namespace

// --- Shell --------------------------------------------------------------------------------------------

void Shell::VisitFields(Engine::FieldVisitor& v) {
    v.State("InBasketTrigger", std::string(InBasketTrigger));
    v.State("WrongAnswerDuration", WrongAnswerDuration);
    v.State("AnimationDuration", AnimationDuration);
    v.State("EndScale", EndScale);
    v.State("_animator", _animator);
    v.State("_gameController", _gameController);
    v.State("_isInBasket", _isInBasket);
    v.State("_inBasket", _inBasket);
    v.State("_wrongInProgress", _wrongInProgress);
}

void Shell::Start() {
    _animator = GetGameObject().GetComponent<Engine::Animator>();
    _gameController = Utils::ObjectsHelper::GetGameController<PickUpTheSeaShellsController>();
}

void Shell::OnPointerDown(const Engine::PointerEventData&) {
    if (_isInBasket) return;
    if (PickUpTheSeaShellsController* game = _gameController.Get()) game->ShellClicked(*this);
}

// Follows the basket point only once InBasketRoutine has stored it. During the jump _isInBasket is
// already set but _inBasket is still empty, so the animation is left to move the shell.
void Shell::Update() {
    if (!_isInBasket) return;
    if (Engine::GameObject* point = _inBasket.Get()) {
        GetTransform().SetPosition(point->GetTransform().Position());
        GetTransform().SetRotation(point->GetTransform().Rotation());
    }
}

void Shell::WrongAnswer() {
    StartRoutine(WrongRoutine());
}

Engine::Routine Shell::WrongRoutine() {
    // A further wrong touch within the same second ends here, with no second trigger or sound.
    if (_wrongInProgress) co_return;
    _wrongInProgress = true;
    Fire(_animator.Get(), Animations::WrongAnswer);
    GameAudio::PlayAudio(Audio::AudioIdentifier::WrongAnswer);
    co_await Engine::Wait(WrongAnswerDuration);
    _wrongInProgress = false;
}

void Shell::InBasket(Engine::GameObject* inBasket) {
    if (_isInBasket) return;
    StartRoutine(InBasketRoutine(Engine::Ref<Engine::GameObject>(inBasket)));
}

Engine::Routine Shell::InBasketRoutine(Engine::Ref<Engine::GameObject> inBasket) {
    // Set before the wait, so that touches and further InBasket calls are turned away while the
    // jump still plays.
    _isInBasket = true;
    Fire(_animator.Get(), InBasketTrigger);
    co_await Engine::Wait(AnimationDuration);
    // The animator goes off first, then the scale is set by hand and the basket point stored; from
    // then on Update places the shell.
    if (Engine::Animator* animator = _animator.Get()) animator->SetEnabled(false);
    GetTransform().SetLocalScale({EndScale, EndScale, EndScale});
    _inBasket = inBasket;
}

// --- the game -----------------------------------------------------------------------------------------

const std::vector<Engine::Vec3> PickUpTheSeaShellsController::Positions = {{-3.75f, YPosition, ZPositon},
                                                                           {-1.25f, YPosition, ZPositon},
                                                                           {1.25f, YPosition, ZPositon},
                                                                           {3.75f, YPosition, ZPositon}};

void PickUpTheSeaShellsController::VisitFields(Engine::FieldVisitor& v) {
    GameController::VisitFields(v);
    v.Field("_sprites", _sprites);
    v.Field("_shellTemplate", _shellTemplate);
    v.Field("_pictureTemplate", _pictureTemplate);
    v.Field("_inBasket", _inBasket);
    v.Field("_bubble", _bubble);
    v.Field("_mermaidAnimator", _mermaidAnimator);
    v.Field("_help", _help);
    v.State("GoodAnswerWaiting", GoodAnswerWaiting);
    v.State("HappyAnimationDuration", HappyAnimationDuration);
    v.State("YPosition", YPosition);
    v.State("ZPositon", ZPositon);
    v.State("Positions", Positions);
    v.State("_shellsLeft", _shellsLeft);
    v.State("_currentPicture", _currentPicture);
    v.State("_initialized", _initialized);
    v.State("_stepOver", _stepOver);
}

void PickUpTheSeaShellsController::Start() {
    GameController::Start();
    std::vector<Engine::SpriteAsset> sprites = _sprites;
    // With fewer than four pictures only that many shells are laid (the asset check flags such a scene).
    for (const Engine::Vec3& position : Positions) {
        const Engine::GameObject* original = _shellTemplate.Get();
        if (sprites.empty() || !original) break;
        // Drawn entries are erased below, so no entry is used twice: with six pictures, four are
        // laid and two stay unused.
        const auto index = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(sprites.size())));
        Engine::GameObject& copy =
            Engine::Instantiate(*original, position, original->GetTransform().Rotation());
        copy.SetActive(true);
        if (auto* sprite = copy.GetComponent<Commons::SpriteChild>()) {
            sprite->SetSprite(sprites[index]);
            _shellsLeft.emplace_back(sprite);
        }
        sprites.erase(sprites.begin() + static_cast<std::ptrdiff_t>(index));
    }
    StartRoutine(LayRoutine());
}

Engine::Routine PickUpTheSeaShellsController::LayRoutine() {
    co_await Engine::Wait(Animations::AppearAnimationDuration);
    StartRoutine(StepRoutine());
}

// Opens one step. Both flags and the old picture are cleared first, so touches are refused until
// the new picture has had its 0.9 s to appear.
Engine::Routine PickUpTheSeaShellsController::StepRoutine() {
    _initialized = false;
    _stepOver = false;
    _currentPicture = {};
    Bubble* bubble = _bubble.Get();
    Engine::GameObject* parent = bubble ? bubble->GetPictureParent() : nullptr;
    // Shells that went with their scene are no longer to be found.
    std::erase_if(_shellsLeft, [](const Engine::Ref<Commons::SpriteChild>& s) { return !s; });
    if (parent && !_shellsLeft.empty() && _pictureTemplate) {
        // The list was purged of gone shells just above and is not empty, so the drawn entry can
        // be used without a null check.
        Commons::SpriteChild* wanted = Utils::ObjectsHelper::ChooseRandomObject(_shellsLeft).Get();
        const Engine::GameObject& original = *_pictureTemplate;
        Engine::GameObject& copy = Engine::Instantiate(original, parent->GetTransform().Position(),
                                                       original.GetTransform().Rotation(), parent);
        copy.SetActive(true);
        if (auto* picture = copy.GetComponent<Commons::SpriteChild>()) {
            picture->SetSprite(wanted->GetSprite());
            _currentPicture = picture;
        }
        if (Commons::Help::StaticHelp* help = _help.Get())
            help->SetStaticHelp(wanted->GetTransform().Position(), Commons::Help::Help::LongDefaultMaxTimer,
                                Commons::Help::Help::WaitAnimationTimer);
    }
    co_await Engine::Wait(Animations::AppearAnimationDuration);
    _initialized = true;
}

// A touch that passes the guard stops the help timer. A wrong one starts it again, while a right
// one leaves it stopped until StepRoutine sets the help for the next shell.
void PickUpTheSeaShellsController::ShellClicked(Shell& shell) {
    if (!_initialized || _stepOver || _ended || shell.IsInBasket()) return;
    Commons::Help::StaticHelp* help = _help.Get();
    if (help) help->InterruptTimer();
    auto* sprite = shell.GetGameObject().GetComponent<Commons::SpriteChild>();
    Commons::SpriteChild* current = _currentPicture.Get();
    // Compared by sprite name, not by object: if two shells bear the same picture, either one is
    // accepted, and RightShellRoutine removes the one touched.
    if (sprite && current && sprite->GetSprite().name == current->GetSprite().name) {
        _stepOver = true;
        StartRoutine(RightShellRoutine(Engine::Ref<Shell>(&shell)));
        return;
    }
    shell.WrongAnswer();
    if (help) help->InitTimer();
}

// Holds the shell by Ref and uses it only before the first wait. The jump lasts 1.75 s but Next
// comes after 1.0 s; a following step then refuses touches for 0.9 s, so play reopens about 1.9 s
// after the touch, once the jump is over.
Engine::Routine PickUpTheSeaShellsController::RightShellRoutine(Engine::Ref<Shell> shell) {
    if (Shell* s = shell.Get()) {
        s->InBasket(_inBasket.Get());
        auto* sprite = s->GetGameObject().GetComponent<Commons::SpriteChild>();
        // Removed before Next runs, since Next reads an empty list as the end of the game.
        std::erase_if(_shellsLeft,
                      [&](const Engine::Ref<Commons::SpriteChild>& c) { return c.Get() == sprite; });
    }
    GameAudio::PlayAudio(Audio::AudioIdentifier::GoodAnswer);
    Fire(_mermaidAnimator.Get(), Animations::Happy);
    if (Commons::SpriteChild* picture = _currentPicture.Get())
        Fire(picture->GetGameObject().GetComponent<Engine::Animator>(), Animations::Disappear);
    co_await Engine::Wait(GoodAnswerWaiting);
    GameAudio::PlayAudio(Audio::AudioIdentifier::GettingBigger);
    // The rest of the cheering: 1.0 - 0.15 = 0.85 s, which keeps the whole at
    // HappyAnimationDuration. GoodAnswerWaiting must therefore stay the smaller of the two.
    co_await Engine::Wait(HappyAnimationDuration - GoodAnswerWaiting);
    Next();
}

// _ended is set before EndGame, so a later call returns at once and the ending runs a single time;
// ShellClicked refuses touches by the same flag.
void PickUpTheSeaShellsController::Next() {
    if (_ended) return;
    if (!_shellsLeft.empty()) {
        StartRoutine(StepRoutine());
        return;
    }
    _ended = true;
    if (Bubble* bubble = _bubble.Get()) bubble->Disappear();
    EndGame();
}

}  // namespace Quillfin::Games::TheRightPicture::PickUpTheSeaShells

namespace Quillfin::Games::TheRightPicture::PickUpTheSeaShells {

// Walks the scene's objects and their components, passing over entries that are not objects or
// lack a component list, and adds one problem for each controller that lists too few pictures.
void CheckShellsScene(const std::string& file, const nlohmann::json& document,
                      Engine::AssetProblems& problems) {
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) return;
    for (const nlohmann::json& o : document["objects"]) {
        if (!o.is_object() || !o.contains("components") || !o["components"].is_array()) continue;
        for (const nlohmann::json& c : o["components"]) {
            if (!c.is_object() || c.value("type", std::string()) != "PickUpTheSeaShellsController") continue;
            const std::string name = o.value("name", std::string());
            // Stays null when the field is absent. A missing field, or one that is not an array,
            // then counts as 0 and is reported like an empty list; three pictures give 3 < 4 and a
            // report, four give none.
            const nlohmann::json* sprites = nullptr;
            if (c.contains("fields") && c["fields"].is_object() && c["fields"].contains("_sprites"))
                sprites = &c["fields"]["_sprites"];
            const size_t count = sprites && sprites->is_array() ? sprites->size() : 0;
            if (count < PickUpTheSeaShellsController::Positions.size())
                problems.push_back({file, name, "PickUpTheSeaShellsController", "_sprites",
                                    "lists " + std::to_string(count) + " shell pictures; the game needs " +
                                        std::to_string(PickUpTheSeaShellsController::Positions.size()) +
                                        " different ones"});
        }
    }
}

}  // namespace Quillfin::Games::TheRightPicture::PickUpTheSeaShells
