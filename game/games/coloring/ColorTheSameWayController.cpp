/*
 * Runs a round from the drawing of colours to the closing animation. Start collects the areas, and
 * a routine colours their models, fills the palette and, after a pause, opens the areas to touch.
 * CanColor then doubles as the record of what is left: the hint searches for areas that still have
 * it, and Next ends the round once none does. The selected swatch links the two halves, since its
 * tags decide which areas the hint may point at.
 */
#include "game/games/coloring/ColorTheSameWayController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Fields.h"
#include "game/games/commons/GameAudio.h"
#include "game/games/commons/GameCharacter.h"
#include "game/games/commons/Help.h"
#include "game/shell/GamesHelper.h"
#include "game/shell/ObjectsHelper.h"

namespace Quillfin::Games::Coloring::ColorTheSameWay {

void ColorTheSameWayController::VisitFields(Engine::FieldVisitor& v) {
    GameController::VisitFields(v);
    v.Field("_help", _help);
    v.State("CurrentColor", CurrentColor);
    // The tags live in the swatch, so a copy is refreshed on each visit to give the visitor
    // something to read. With no swatch selected the copy is emptied.
    const std::vector<std::string>* tags = CurrentTags();
    _currentTagsSeen = tags ? *tags : std::vector<std::string>{};
    v.State("CurrentTags", _currentTagsSeen);
    v.State("_partsToColor", _partsToColor);
    v.State("_colorsManager", _colorsManager);
    v.State("_bubble", _bubble);
    v.State("_ended", _ended);
}

const std::vector<std::string>* ColorTheSameWayController::CurrentTags() const {
    const ColorTheSameWayColor* swatch = _currentSwatch.Get();
    return swatch ? &swatch->Tags() : nullptr;
}

void ColorTheSameWayController::Start() {
    // In place of the base controller's start-up: the round is laid here.
    GetGameInformations();
    Engine::World& world = GetWorld();
    _colorsManager = world.FindObjectOfType<ColorsManager>();
    _partsToColor.clear();
    for (PartToColor* part : world.FindObjectsOfType<PartToColor>())
        _partsToColor.emplace_back(part);
    _bubble = world.FindObjectOfType<TheRightPicture::Bubble>();
    StartRoutine(InitializationRoutine());
}

Engine::Routine ColorTheSameWayController::InitializationRoutine() {
    InitializeColors();
    co_await Engine::Wait(AnimationWaiting);
    for (const Engine::Ref<PartToColor>& r : _partsToColor)
        if (PartToColor* part = r.Get()) part->CanColor = true;
    // The hint considers only areas with CanColor set, so it is pointed after they have been
    // opened.
    UpdateHelp();
}

void ColorTheSameWayController::InitializeColors() {
    for (const Engine::Ref<PartToColor>& r : _partsToColor) {
        PartToColor* part = r.Get();
        if (!part) continue;
        const Engine::Color color = part->ChooseRandomColor();
        // The model is the other object carrying the area's tag. If it is absent or has no
        // SpritesToColor, the area's colour still goes to the palette.
        Engine::GameObject* model = Utils::ObjectsHelper::FindWithSameTag(&part->GetGameObject());
        if (SpritesToColor* sprites = model ? model->GetComponent<SpritesToColor>() : nullptr)
            sprites->SetColor(color);
        if (ColorsManager* palette = _colorsManager.Get())
            palette->AddColor(color, part->GetGameObject().Tag());
    }
}

void ColorTheSameWayController::SelectSwatch(ColorTheSameWayColor& swatch) {
    // The swatch is stored before the hint is refreshed, because UpdateHelp reads its tags through
    // CurrentTags. The colour is copied here, while the tags are read from the swatch each time.
    _currentSwatch = &swatch;
    CurrentColor = swatch.GetColor();
    UpdateHelp();
}

PartToColor* ColorTheSameWayController::GetFirstUncoloredPart() const {
    for (const Engine::Ref<PartToColor>& r : _partsToColor)
        if (PartToColor* part = r.Get(); part && part->CanColor) return part;
    return nullptr;
}

PartToColor* ColorTheSameWayController::GetFirstUncoloredPartForTags(
    const std::vector<std::string>* tags) const {
    if (!tags) return nullptr;
    for (const Engine::Ref<PartToColor>& r : _partsToColor) {
        PartToColor* part = r.Get();
        if (part && part->CanColor &&
            std::find(tags->begin(), tags->end(), part->GetGameObject().Tag()) != tags->end())
            return part;
    }
    return nullptr;
}

// The old hint is cleared first, on the area and on the palette, so the two never compete. Suppose
// the swatch has tags A and B and area C has another colour: with A done the hint goes to B, and
// with B done too the palette hints at C's colour. When nothing is left, neither hint is set
// again.
void ColorTheSameWayController::UpdateHelp() {
    Commons::Help::StaticHelp* help = _help.Get();
    if (!help) return;
    help->InterruptTimer();
    ColorsManager* palette = _colorsManager.Get();
    if (palette) palette->DisableHelp();
    if (PartToColor* part = GetFirstUncoloredPartForTags(CurrentTags())) {
        help->SetStaticHelp(part->GetTransform().Position(), Commons::Help::Help::LongDefaultMaxTimer,
                            Commons::Help::Help::WaitLongAnimationTimer);
        return;
    }
    if (!palette) return;
    if (PartToColor* part = GetFirstUncoloredPart())
        palette->EnableHelp(palette->GetColorForTag(part->GetGameObject().Tag()));
}

void ColorTheSameWayController::Next() {
    // The flag lets the ending start only once, even if Next is called again during the ending's
    // waits.
    if (_ended || GetFirstUncoloredPart()) return;
    _ended = true;
    StartRoutine(EndGameRoutine());
}

Engine::Routine ColorTheSameWayController::EndGameRoutine() {
    // The hint timer is stopped before the first wait, so that no hint comes up while the round is
    // closing.
    if (Commons::Help::StaticHelp* help = _help.Get()) help->InterruptTimer();
    co_await Engine::Wait(Utils::GamesHelper::GameWaiting);
    Commons::GameAudio::PlayAudio(Audio::AudioIdentifier::GettingBigger);
    if (TheRightPicture::Bubble* bubble = _bubble.Get()) bubble->Disappear();
    if (ColorsManager* palette = _colorsManager.Get()) palette->Disappear();
    for (Animation::GameCharacter* character : GetWorld().FindObjectsOfType<Animation::GameCharacter>()) {
        character->EndGame();
        character->TriggerHappyAnimation(false);
    }
    co_await Engine::Wait(Utils::GamesHelper::EndGameWaiting);
    EndGame();
}

}  // namespace Quillfin::Games::Coloring::ColorTheSameWay
