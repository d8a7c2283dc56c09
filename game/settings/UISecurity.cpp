/*
 * Collects digits from key presses into a row of boxes and, once the last box is filled, reads
 * them as a year and tests it against a range. _checkingYear is the shared state: CheckYearOfBirth
 * sets it, the key handlers return early while it is set, and Reset clears it after the answer
 * routine's wait. A year in range ends with a call to the UI controller; any other leaves the gate
 * open and empty.
 */
#include "game/settings/UISecurity.h"

#include <charconv>
#include <chrono>
#include <ctime>
#include <string>

#include "game/audio/SoundController.h"
#include "game/shell/UIController.h"

namespace Quillfin::UI::Security {

UISecurity::Clock UISecurity::s_clock = nullptr;

int LocalCalendarYear(std::chrono::system_clock::time_point when) {
    // The year on the device's own calendar: late on 31 December UTC it is already next year in Tokyo, and
    // early on 1 January UTC it is still this year in New York. localtime_r need not read TZ again by
    // itself, hence tzset.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    tzset();
    std::tm local{};
    // If the conversion fails, the UTC year is used. floor rounds down even before 1970, so one
    // hour before the epoch falls on 31 December 1969.
    if (!localtime_r(&seconds, &local)) {
        const auto day = std::chrono::floor<std::chrono::days>(when);
        return static_cast<int>(std::chrono::year_month_day(day).year());
    }
    // tm_year counts from 1900: 126 means 2026.
    return local.tm_year + 1900;
}

// Computed once: a gate made in 2026 accepts years up to 2026 - 18 = 2008 for as long as it lives.
UISecurity::UISecurity()
    : _maximumYear(LocalCalendarYear(s_clock ? s_clock() : std::chrono::system_clock::now()) - MinimumAge) {}

void UISecurity::OnClickOnNumber(int number) {
    if (_checkingYear) return;
    SecurityAnswer* answer = GetFirstUnsetAnswer();
    // Every box is full only while checking; a key can never add a fifth digit.
    if (!answer) return;
    // Must come before the check, which reads the year back from the boxes' texts.
    answer->SetResponse(number);
    // The list has a last element here, since answer came from it. The last digit plays no touch
    // sound; the answer routine plays its own.
    if (answer == _answers.back().Get()) {
        CheckYearOfBirth();
    } else {
        PlaySoundEffect(Audio::AudioIdentifier::BubbleTouch);
    }
}

void UISecurity::OnRemove() {
    if (_checkingYear) return;
    PlaySoundEffect(Audio::AudioIdentifier::BubbleTouch);
    if (SecurityAnswer* answer = GetLastSetAnswer()) answer->Reset();
}

void UISecurity::OnCancel() {
    if (_checkingYear) return;
    PlaySoundEffect(Audio::AudioIdentifier::BubbleTouch);
    Reset();
}

void UISecurity::Reset() {
    for (const Engine::Ref<SecurityAnswer>& answer : _answers)
        if (SecurityAnswer* a = answer.Get()) a->Reset();
    // Without this the keys would stay ignored after the first check.
    _checkingYear = false;
}

// Does not test _checkingYear itself; refusing to close during a check is left to the controller.
void UISecurity::OnClose() {
    if (UIController* ui = UIController::Instance()) ui->CloseUISecurityWithSoundEffect();
}

SecurityAnswer* UISecurity::GetFirstUnsetAnswer() const {
    for (const Engine::Ref<SecurityAnswer>& answer : _answers)
        if (SecurityAnswer* a = answer.Get(); a && !a->AnswerSet()) return a;
    return nullptr;
}

SecurityAnswer* UISecurity::GetLastSetAnswer() const {
    for (auto it = _answers.rbegin(); it != _answers.rend(); ++it)
        if (SecurityAnswer* a = it->Get(); a && a->AnswerSet()) return a;
    return nullptr;
}

int UISecurity::GetYearOfBirth() const {
    std::string joined;
    for (const Engine::Ref<SecurityAnswer>& answer : _answers)
        if (const SecurityAnswer* a = answer.Get())
            if (std::optional<std::string> value = a->GetValue()) joined += *value;
    // Only plain decimal digits count: a sign, a space or the empty-box mark make it "not a number".
    int year = 0;
    const char* end = joined.data() + joined.size();
    auto [ptr, error] = std::from_chars(joined.data(), end, year);
    // The empty test comes first because front() needs a character. from_chars accepts a minus
    // sign, hence the separate test; "19__" stops at the first "_", so ptr != end gives -1, while
    // "0042" gives 42.
    if (joined.empty() || joined.front() == '-' || error != std::errc() || ptr != end) return -1;
    return year;
}

void UISecurity::CheckYearOfBirth() {
    _checkingYear = true;
    const int year = GetYearOfBirth();
    // The -1 of an unreadable entry is below MinimumYear, so it takes the wrong-answer path too.
    if (year < MinimumYear || year > _maximumYear) {
        StartRoutine(WrongAnswerRoutine());
    } else {
        StartRoutine(RightAnswerRoutine());
    }
}

Engine::Routine UISecurity::WrongAnswerRoutine() {
    for (const Engine::Ref<SecurityAnswer>& answer : _answers)
        if (SecurityAnswer* a = answer.Get()) a->PlayWrongAnswerAnimation();
    PlaySoundEffect(Audio::AudioIdentifier::WrongAnswer);
    co_await Engine::Wait(AnimationWaiting);
    Reset();
}

Engine::Routine UISecurity::RightAnswerRoutine() {
    for (const Engine::Ref<SecurityAnswer>& answer : _answers)
        if (SecurityAnswer* a = answer.Get()) a->PlayRightAnswerAnimation();
    PlaySoundEffect(Audio::AudioIdentifier::GoodAnswer);
    co_await Engine::Wait(AnimationWaiting);
    // Reset runs before PassedSecurity, so the controller finds CheckingYear() false and the boxes
    // already empty.
    Reset();
    if (UIController* ui = UIController::Instance()) ui->PassedSecurity();
}

void UISecurity::PlaySoundEffect(Audio::AudioIdentifier id) {
    if (Audio::SoundController* sound = Audio::SoundController::Instance()) sound->PlayAudio(id, false);
}

}  // namespace Quillfin::UI::Security
