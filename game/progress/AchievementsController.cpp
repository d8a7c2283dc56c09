/*
 * Turns each game's success count into an achievement level and unlocks outfits once enough games
 * reach one. CheckChallenges drives the work: it refreshes the per-level counts from the data
 * controller, compares them with each unmet challenge, and passes newly earned outfits to the
 * wardrobe. Level lookups search the configured list directly, while the percentage relies on the
 * counts left by the latest check.
 */
#include "game/progress/AchievementsController.h"

#include "engine/core/LongLived.h"
#include "engine/core/World.h"
#include "game/data/DataController.h"
#include "game/progress/WardrobeDataController.h"

namespace Quillfin::Achievements {

AchievementsController* AchievementsController::_instance = nullptr;

AchievementsController::~AchievementsController() {
    // A second copy being destroyed must not clear the pointer to the copy that stays.
    if (_instance == this) _instance = nullptr;
}

void AchievementsController::VisitFields(Engine::FieldVisitor& v) {
    v.Field("_achievements", _achievements);
    v.Field("_challenges", _challenges);
}

void AchievementsController::Awake() {
    if (!Engine::KeepFirstCopy(_instance, *this)) return;
}

void AchievementsController::Configure(std::vector<Achievement> achievements,
                                       std::vector<Challenge> challenges) {
    // Counts and met marks arrive as the given records hold them, and stay so until the next
    // CheckChallenges. Pointers handed out earlier by the getters must not be used after this.
    _achievements = std::move(achievements);
    _challenges = std::move(challenges);
}

const Achievement* AchievementsController::GetAchievement(int successes) const {
    // The list runs from the highest threshold down, so the first match is the highest level reached.
    for (const Achievement& achievement : _achievements)
        if (achievement.Successes <= successes) return &achievement;
    return nullptr;
}

AchievementType AchievementsController::GetAchievementType(int successes) const {
    const Achievement* achievement = GetAchievement(successes);
    return achievement ? achievement->Type : AchievementType::None;
}

const Achievement* AchievementsController::GetAchievement(AchievementType achievementType) const {
    for (const Achievement& achievement : _achievements)
        if (achievement.Type == achievementType) return &achievement;
    return nullptr;
}

Engine::SpriteAsset AchievementsController::GetSpriteForAchievementType(
    AchievementType achievementType) const {
    const Achievement* achievement = GetAchievement(achievementType);
    return achievement ? achievement->Shell : Engine::SpriteAsset{};
}

int AchievementsController::GetCountForAchievement(const Achievement* achievement) const {
    Data::DataController* data = Data::DataController::Instance();
    // Without game data the count is 0, so a challenge that needs at least one game stays unmet.
    if (!achievement || !data) return 0;
    // Every game of the catalogue counts, whatever menu or mode it belongs to; levels are cumulative.
    int count = 0;
    for (const Data::GameEntry& entry : data->Games())
        if (entry.Data.Successes() >= achievement->Successes) ++count;
    return count;
}

void AchievementsController::GetCountForAchievements() {
    for (Achievement& achievement : _achievements)
        achievement.Count = GetCountForAchievement(&achievement);
}

void AchievementsController::CheckChallenges(bool loadChallenges) {
    // Must come before the loop, which reads the stored counts. With thresholds 5 and 2, games at
    // 6, 3 and 0 successes give counts of 1 and 2.
    GetCountForAchievements();
    for (Challenge& challenge : _challenges) {
        // A met challenge stays met, so repeated checks unlock its outfit once.
        if (challenge.Success) continue;
        const Achievement* achievement = GetAchievement(challenge.AchievementType);
        if (!achievement || achievement->Count < challenge.NbAchievements) continue;
        challenge.Success = true;
        if (Games::Wardrobe::WardrobeDataController* wardrobe =
                Games::Wardrobe::WardrobeDataController::Instance())
            wardrobe->UnlockOutfit(challenge.Outfit, !loadChallenges);
    }
    // Runs after the loop so that the callback sees final counts and marks; calling an empty
    // std::function would throw.
    if (challengesChecked) challengesChecked();
}

const Challenge* AchievementsController::GetChallengeForOutfit(std::string_view outfit) const {
    for (const Challenge& challenge : _challenges)
        if (challenge.Outfit == outfit) return &challenge;
    return nullptr;
}

float AchievementsController::GetChallengePercentCompleted(const Challenge* challenge) const {
    if (!challenge) return 0.0f;
    if (challenge->Success) return 100.0f;
    const Achievement* achievement = GetAchievement(challenge->AchievementType);
    // A challenge needing no games is met at its first check; until then it has no share to show.
    if (!achievement || challenge->NbAchievements <= 0) return 0.0f;
    // Converted before dividing, since integer division would drop the fraction: 3 games of 4 give
    // 75.
    return static_cast<float>(achievement->Count) / static_cast<float>(challenge->NbAchievements) * 100.0f;
}

}  // namespace Quillfin::Achievements
