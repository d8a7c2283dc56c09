/*
 * Fills the pop-up's widgets for one outfit's challenge and shows or hides the panel it sits on.
 * The outfit name leads to a challenge, and the challenge's achievement type leads to a sprite and
 * to the achievement whose count is set against the number required. Activating the panel is the
 * last step of opening, so an early return leaves its active state as it was.
 */
#include "game/progress/ChallengePopUp.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/Fields.h"
#include "game/audio/AudiosController.h"
#include "game/audio/SoundController.h"
#include "game/progress/AchievementsController.h"
#include "game/shell/LocalizationHelper.h"

using Quillfin::Audio::AudioIdentifier;

void ChallengePopUp::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_achievementImage", _achievementImage);
    v.Field("_challengeText", _challengeText);
    v.Field("_slider", _slider);
    v.Field("_status", _status);
}

void ChallengePopUp::OpenPopUp(std::string_view outfit) {
    if (auto* sound = Quillfin::Audio::SoundController::Instance())
        sound->PlayAudio(AudioIdentifier::UI, false);
    using Quillfin::Achievements::AchievementsController;
    const AchievementsController* achievements = AchievementsController::Instance();
    if (!achievements) return;
    const Quillfin::Achievements::Challenge* challenge = achievements->GetChallengeForOutfit(outfit);
    if (!challenge) return;
    if (Engine::UIImage* image = _achievementImage.Get())
        image->SetSprite(achievements->GetSpriteForAchievementType(challenge->AchievementType));
    // When no localized text comes back, the widget keeps the text it had.
    if (Engine::UIText* text = _challengeText.Get())
        if (auto description = Quillfin::Utils::LocalizationHelper::GetLocalizedSmartString(
                Quillfin::Utils::LocalizationHelper::ChallengesTable, challenge->DescriptionString))
            text->SetText(*description);
    const Quillfin::Achievements::Achievement* level =
        achievements->GetAchievement(challenge->AchievementType);
    // By now the picture and the text may already be replaced, but the panel has not been touched.
    if (!level) return;
    // With a count of 3 and 12 required, the status reads "3 / 12" and the slider gets 0.25.
    if (Engine::UIText* status = _status.Get())
        status->SetText(std::to_string(level->Count) + " / " + std::to_string(challenge->NbAchievements));
    // A ratio from 0 to 1; a challenge needing no games reads as full.
    const float ratio = challenge->NbAchievements > 0
                            ? static_cast<float>(level->Count) / static_cast<float>(challenge->NbAchievements)
                            : 1.0f;
    // Set without notifying, so that filling the slider does not run its change listeners.
    if (Engine::Slider* slider = _slider.Get()) slider->SetValueWithoutNotify(ratio);
    if (auto* audios = Quillfin::Audio::AudiosController::Instance())
        audios->PlayAudio(challenge->DescriptionAudio, false);
    GetGameObject().SetActive(true);
}

void ChallengePopUp::ClosePopUp() {
    if (auto* sound = Quillfin::Audio::SoundController::Instance())
        sound->PlayAudio(AudioIdentifier::UI, false);
    GetGameObject().SetActive(false);
}
