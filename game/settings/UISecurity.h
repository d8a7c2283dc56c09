#pragma once
// The parental gate: a year of birth typed digit by digit on a keypad keeps the parents' area away from
// children.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Fields.h"
#include "game/audio/AudioIdentifier.h"
#include "game/settings/SecurityAnswer.h"

namespace Quillfin::UI::Security {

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

    UISecurity();

    /// The latest year accepted: this year (device clock, when the gate was made) minus MinimumAge.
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

    std::vector<Engine::Ref<SecurityAnswer>> _answers;
    int _maximumYear;
    bool _checkingYear = false;
};

}  // namespace Quillfin::UI::Security
