#pragma once
// The parental gate: a year of birth typed digit by digit on a keypad keeps the parents' area away from
// children.
#include <chrono>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Fields.h"
#include "game/audio/AudioIdentifier.h"
#include "game/settings/SecurityAnswer.h"

namespace Quillfin::UI::Security {

/// The calendar year at `when` on the device's local calendar (TZ included).
int LocalCalendarYear(std::chrono::system_clock::time_point when);

/// On the gate panel of the long-lived user interface. The last digit starts a one-second check: a year
/// from MinimumYear to MaximumYear (both included) passes and asks the UI controller to open what the gate
/// protects; any other entry shakes the boxes and empties them. During the check every key is ignored.
class UISecurity : public Engine::Component {
public:
    /// Seconds the right or wrong answer is shown.
    static constexpr float AnimationWaiting = 1.0f;
    /// The age of an adult, in years.
    static constexpr int MinimumAge = 18;
    /// The earliest year of birth accepted.
    static constexpr int MinimumYear = 1900;

    /// Where a gate reads the time when it is made; null reads the system clock.
    using Clock = std::chrono::system_clock::time_point (*)();
    /// Replaces the clock of gates made from now on (tests); null restores the system clock.
    static void SetClock(Clock clock) { s_clock = clock; }

    UISecurity();

    /// The latest year accepted: this year on the local calendar, when the gate was made, minus MinimumAge.
    int MaximumYear() const { return _maximumYear; }
    /// True while a right or wrong answer is shown.
    bool CheckingYear() const { return _checkingYear; }

    /// A keypad key (0 to 9): fills the first empty box; the last box starts the check.
    void OnClickOnNumber(int number);
    /// The delete key: empties the last filled box.
    void OnRemove();
    /// The clear key: empties every box; the gate stays open.
    void OnCancel();
    /// Empties every box and ends any check.
    void Reset();
    /// The gate's close button: asks the UI controller to close it (ignored while checking).
    void OnClose();

    /// The boxes in reading order (tests, tools).
    const std::vector<Engine::Ref<SecurityAnswer>>& Answers() const { return _answers; }
    /// The year a check would read from the boxes, or -1 when they do not hold a number.
    int GetYearOfBirth() const;

    void VisitFields(Engine::FieldVisitor& v) override {
        v.Field("_answers", _answers);
        v.State("MaximumYear", _maximumYear);
        v.State("CheckingYear", _checkingYear);
    }

private:
    SecurityAnswer* GetFirstUnsetAnswer() const;
    SecurityAnswer* GetLastSetAnswer() const;
    void CheckYearOfBirth();
    Engine::Routine WrongAnswerRoutine();
    Engine::Routine RightAnswerRoutine();
    static void PlaySoundEffect(Audio::AudioIdentifier id);

    static Clock s_clock;

    std::vector<Engine::Ref<SecurityAnswer>> _answers;
    int _maximumYear;
    bool _checkingYear = false;
};

}  // namespace Quillfin::UI::Security
