#pragma once
// The long-lived keeper of the achievement levels and of the challenges that unlock outfits.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/progress/Achievement.h"
#include "game/progress/Challenge.h"

namespace Quillfin::Achievements {

/// Singleton of the loading scene; persists across scene loads (a second copy removes itself). Both
/// lists are scene data: levels from the highest threshold down to a None entry at 0, challenges in the
/// order they are checked and reported. Counts and met flags are recomputed, never stored.
class AchievementsController : public Engine::Component {
public:
    ~AchievementsController() override;

    /// The one controller, or null when none exists.
    static AchievementsController* Instance() { return _instance; }

    /// The level of a success count: the first entry (list order) whose threshold the count reaches.
    AchievementType GetAchievementType(int successes) const;
    /// The same entry itself, or null when no entry qualifies.
    const Achievement* GetAchievement(int successes) const;
    /// The first entry of that level, or null.
    const Achievement* GetAchievement(AchievementType achievementType) const;
    /// The shell of that level's entry; empty when there is none.
    Engine::SpriteAsset GetSpriteForAchievementType(AchievementType achievementType) const;

    /// Recounts the games per level and meets the challenges now reached, unlocking their outfits; at
    /// start-up (`loadChallenges`) nothing is stored, after a live success each new mark is stored.
    void CheckChallenges(bool loadChallenges);
    /// The first challenge that unlocks that outfit (exact name), or null.
    const Challenge* GetChallengeForOutfit(std::string_view outfit) const;
    /// The challenge list itself, in its configured order.
    const std::vector<Challenge>& GetChallenges() const { return _challenges; }
    /// 0 to 100: 100 once met, else the level's count over the number needed; 0 for null.
    float GetChallengePercentCompleted(const Challenge* challenge) const;

    /// Called at the end of every CheckChallenges (the cloud save reports the progress there); empty
    /// when there is no cloud.
    std::function<void()> challengesChecked;

    /// Replaces the configured lists (tests and tools; the scene sets them otherwise).
    void Configure(std::vector<Achievement> achievements, std::vector<Challenge> challenges);
    /// The level list with its computed counts.
    const std::vector<Achievement>& Achievements() const { return _achievements; }

    void VisitFields(Engine::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    int GetCountForAchievement(const Achievement* achievement) const;
    void GetCountForAchievements();

    static AchievementsController* _instance;
    std::vector<Achievement> _achievements;
    std::vector<Challenge> _challenges;
};

}  // namespace Quillfin::Achievements
