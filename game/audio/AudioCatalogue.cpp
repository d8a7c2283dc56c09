#include "game/audio/AudioCatalogue.h"

#include <algorithm>
#include <system_error>

namespace Quillfin::Audio {

namespace {
using Id = AudioIdentifier;

// Effects and notes are named by what they sound like; voices by their identifier, which is also their entry
// in the "Voices" string table.
const std::vector<AudioClipInfo> kCatalogue = {
    {Id::Main, "Main", AudioType::Music, "music/main"},
    {Id::UI, "UI", AudioType::SoundEffect, "effects/click"},
    {Id::BubbleExploding, "BubbleExploding", AudioType::SoundEffect, "effects/bubble-burst"},
    {Id::TouchItem, "TouchItem", AudioType::SoundEffect, "effects/touch"},
    {Id::GoodAnswer, "GoodAnswer", AudioType::SoundEffect, "effects/good-answer"},
    {Id::WrongAnswer, "WrongAnswer", AudioType::SoundEffect, "effects/wrong-answer"},
    {Id::WinGame, "WinGame", AudioType::SoundEffect, "effects/win"},
    {Id::BubbleTouch, "BubbleTouch", AudioType::SoundEffect, "effects/bubble-touch"},
    {Id::GettingBigger, "GettingBigger", AudioType::SoundEffect, "effects/getting-bigger"},
    {Id::TakePicture, "TakePicture", AudioType::SoundEffect, "effects/take-picture"},
    {Id::Do, "Do", AudioType::SoundEffect, "piano/do"},
    {Id::Re, "Re", AudioType::SoundEffect, "piano/re"},
    {Id::Mi, "Mi", AudioType::SoundEffect, "piano/mi"},
    {Id::Fa, "Fa", AudioType::SoundEffect, "piano/fa"},
    {Id::Sol, "Sol", AudioType::SoundEffect, "piano/sol"},
    {Id::Welcome, "Welcome", AudioType::Voice, "voices/Welcome"},
    {Id::Congrats, "Congrats", AudioType::Voice, "voices/Congrats"},
    {Id::Quillfin, "Quillfin", AudioType::Voice, "voices/Quillfin"},
    {Id::PlayPianoMelody2, "PlayPianoMelody2", AudioType::Voice, "voices/PlayPianoMelody2"},
    {Id::Language, "Language", AudioType::Voice, "voices/Language"},
    {Id::AdultsOnly, "AdultsOnly", AudioType::Voice, "voices/AdultsOnly"},
    {Id::Error, "Error", AudioType::Voice, "voices/Error"},
    {Id::Photo, "Photo", AudioType::Voice, "voices/Photo"},
    {Id::QuitGame, "QuitGame", AudioType::Voice, "voices/QuitGame"},
    {Id::SettingsPopUp, "SettingsPopUp", AudioType::Voice, "voices/SettingsPopUp"},
    {Id::CleanTheSea, "CleanTheSea", AudioType::Voice, "voices/CleanTheSea"},
    {Id::A, "A", AudioType::Voice, "voices/A"},
    {Id::B, "B", AudioType::Voice, "voices/B"},
    {Id::C, "C", AudioType::Voice, "voices/C"},
    {Id::D, "D", AudioType::Voice, "voices/D"},
    {Id::E, "E", AudioType::Voice, "voices/E"},
    {Id::F, "F", AudioType::Voice, "voices/F"},
    {Id::G, "G", AudioType::Voice, "voices/G"},
    {Id::H, "H", AudioType::Voice, "voices/H"},
    {Id::I, "I", AudioType::Voice, "voices/I"},
    {Id::J, "J", AudioType::Voice, "voices/J"},
    {Id::K, "K", AudioType::Voice, "voices/K"},
    {Id::L, "L", AudioType::Voice, "voices/L"},
    {Id::M, "M", AudioType::Voice, "voices/M"},
    {Id::N, "N", AudioType::Voice, "voices/N"},
    {Id::O, "O", AudioType::Voice, "voices/O"},
    {Id::P, "P", AudioType::Voice, "voices/P"},
    {Id::Q, "Q", AudioType::Voice, "voices/Q"},
    {Id::R, "R", AudioType::Voice, "voices/R"},
    {Id::S, "S", AudioType::Voice, "voices/S"},
    {Id::T, "T", AudioType::Voice, "voices/T"},
    {Id::U, "U", AudioType::Voice, "voices/U"},
    {Id::V, "V", AudioType::Voice, "voices/V"},
    {Id::W, "W", AudioType::Voice, "voices/W"},
    {Id::X, "X", AudioType::Voice, "voices/X"},
    {Id::Y, "Y", AudioType::Voice, "voices/Y"},
    {Id::Z, "Z", AudioType::Voice, "voices/Z"},
    {Id::Zero, "Zero", AudioType::Voice, "voices/Zero"},
    {Id::One, "One", AudioType::Voice, "voices/One"},
    {Id::Two, "Two", AudioType::Voice, "voices/Two"},
    {Id::Three, "Three", AudioType::Voice, "voices/Three"},
    {Id::Four, "Four", AudioType::Voice, "voices/Four"},
    {Id::Five, "Five", AudioType::Voice, "voices/Five"},
    {Id::Six, "Six", AudioType::Voice, "voices/Six"},
    {Id::Seven, "Seven", AudioType::Voice, "voices/Seven"},
    {Id::Eight, "Eight", AudioType::Voice, "voices/Eight"},
    {Id::Nine, "Nine", AudioType::Voice, "voices/Nine"},
    {Id::ProgressNone, "ProgressNone", AudioType::Voice, "voices/ProgressNone"},
    {Id::ProgressBronze, "ProgressBronze", AudioType::Voice, "voices/ProgressBronze"},
    {Id::ProgressSilver, "ProgressSilver", AudioType::Voice, "voices/ProgressSilver"},
    {Id::ProgressGold, "ProgressGold", AudioType::Voice, "voices/ProgressGold"},
    {Id::ChallengeEskimo1, "ChallengeEskimo1", AudioType::Voice, "voices/ChallengeEskimo1"},
    {Id::ChallengeEskimo2, "ChallengeEskimo2", AudioType::Voice, "voices/ChallengeEskimo2"},
    {Id::ChallengeSchool, "ChallengeSchool", AudioType::Voice, "voices/ChallengeSchool"},
    {Id::ChallengeUnicorn, "ChallengeUnicorn", AudioType::Voice, "voices/ChallengeUnicorn"},
    {Id::Blue, "Blue", AudioType::Voice, "voices/Blue"},
    {Id::Green, "Green", AudioType::Voice, "voices/Green"},
    {Id::Pink, "Pink", AudioType::Voice, "voices/Pink"},
    {Id::Purple, "Purple", AudioType::Voice, "voices/Purple"},
    {Id::Red, "Red", AudioType::Voice, "voices/Red"},
    {Id::Rose, "Rose", AudioType::Voice, "voices/Rose"},
    {Id::Yellow, "Yellow", AudioType::Voice, "voices/Yellow"},
    {Id::Diamond, "Diamond", AudioType::Voice, "voices/Diamond"},
    {Id::Flower, "Flower", AudioType::Voice, "voices/Flower"},
    {Id::Heart, "Heart", AudioType::Voice, "voices/Heart"},
    {Id::Circle, "Circle", AudioType::Voice, "voices/Circle"},
    {Id::Square, "Square", AudioType::Voice, "voices/Square"},
    {Id::Star, "Star", AudioType::Voice, "voices/Star"},
    {Id::Triangle, "Triangle", AudioType::Voice, "voices/Triangle"},
    {Id::Small, "Small", AudioType::Voice, "voices/Small"},
    {Id::Medium, "Medium", AudioType::Voice, "voices/Medium"},
    {Id::Large, "Large", AudioType::Voice, "voices/Large"},
    {Id::Orange, "Orange", AudioType::Voice, "voices/Orange"},
    {Id::Rectangle, "Rectangle", AudioType::Voice, "voices/Rectangle"},
    {Id::Pentagon, "Pentagon", AudioType::Voice, "voices/Pentagon"},
    {Id::Arrow, "Arrow", AudioType::Voice, "voices/Arrow"},
    {Id::Semicircle, "Semicircle", AudioType::Voice, "voices/Semicircle"},
    {Id::Donut, "Donut", AudioType::Voice, "voices/Donut"},
    {Id::Crescent, "Crescent", AudioType::Voice, "voices/Crescent"},
    {Id::Cross, "Cross", AudioType::Voice, "voices/Cross"},
    {Id::White, "White", AudioType::Voice, "voices/White"},
    {Id::Black, "Black", AudioType::Voice, "voices/Black"},
    {Id::Gray, "Gray", AudioType::Voice, "voices/Gray"},
    {Id::Brown, "Brown", AudioType::Voice, "voices/Brown"},
    {Id::ChallengeSkeleton, "ChallengeSkeleton", AudioType::Voice, "voices/ChallengeSkeleton"},
    {Id::ChallengeGhost, "ChallengeGhost", AudioType::Voice, "voices/ChallengeGhost"},
    {Id::ChallengeWarlock, "ChallengeWarlock", AudioType::Voice, "voices/ChallengeWarlock"},
    {Id::HalloweenFirstEye, "HalloweenFirstEye", AudioType::Voice, "voices/HalloweenFirstEye"},
    {Id::HalloweenSecondEye, "HalloweenSecondEye", AudioType::Voice, "voices/HalloweenSecondEye"},
    {Id::HalloweenNose, "HalloweenNose", AudioType::Voice, "voices/HalloweenNose"},
    {Id::HalloweenMouth, "HalloweenMouth", AudioType::Voice, "voices/HalloweenMouth"},
    {Id::CartoonLaugh, "CartoonLaugh", AudioType::SoundEffect, "effects/cartoon-laugh"},
    {Id::ChallengeChristmasTree, "ChallengeChristmasTree", AudioType::Voice, "voices/ChallengeChristmasTree"},
    {Id::ChallengeElf, "ChallengeElf", AudioType::Voice, "voices/ChallengeElf"},
    {Id::ChallengeSanta, "ChallengeSanta", AudioType::Voice, "voices/ChallengeSanta"},
};
}  // namespace

const std::vector<AudioClipInfo>& AudioCatalogue() {
    return kCatalogue;
}

const AudioClipInfo* FindAudio(AudioIdentifier identifier) {
    for (auto& row : kCatalogue)
        if (row.identifier == identifier) return &row;
    return nullptr;
}

const AudioClipInfo* FindAudioByClip(std::string_view clip) {
    for (auto& row : kCatalogue)
        if (clip == row.clip) return &row;
    return nullptr;
}

const AudioClipInfo* FindAudioByName(std::string_view name) {
    for (auto& row : kCatalogue)
        if (name == row.name) return &row;
    return nullptr;
}

const char* AudioTypeName(AudioType type) {
    switch (type) {
        case AudioType::Music:
            return "Music";
        case AudioType::SoundEffect:
            return "SoundEffect";
        case AudioType::Voice:
            return "Voice";
    }
    return "?";
}

std::vector<std::string> AudioLocales(const std::filesystem::path& assetsDir) {
    std::vector<std::string> codes;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(assetsDir / "strings", ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".json") codes.push_back(it->path().stem().string());
    std::sort(codes.begin(), codes.end());
    return codes;
}

std::vector<std::string> MissingAudioClips(const std::filesystem::path& generatedDir,
                                           const std::vector<std::string>& locales) {
    std::vector<std::string> problems;
    const auto audio = generatedDir / "audio";
    auto check = [&](const AudioClipInfo& row, const std::filesystem::path& relative) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(audio / relative, ec))
            problems.push_back(std::string("audio: ") + row.name + " (" + AudioTypeName(row.type) +
                               "): no clip " + relative.generic_string());
    };
    const std::string_view voices = "voices/";
    for (auto& row : kCatalogue) {
        const std::string_view clip = row.clip;
        if (clip.substr(0, voices.size()) == voices) {
            for (auto& code : locales)
                check(row, std::filesystem::path("voices") / code /
                               (std::string(clip.substr(voices.size())) + ".wav"));
        } else {
            check(row, std::string(clip) + ".wav");
        }
    }
    return problems;
}

}  // namespace Quillfin::Audio
