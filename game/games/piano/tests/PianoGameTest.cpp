// Scene-level tests of the piano games, played through injected pointer events on their real scenes.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/FieldsJson.h"

#include "game/games/piano/MusicalNote.h"
#include "game/games/piano/Note.h"
#include "game/games/piano/tests/PianoWorld.h"
#include "game/shell/PlayPianoMelodies.h"

namespace PianoTest {
namespace {

using Melodies = Piano::PlayPianoMelodiesController;

AudioIdentifier SoundOf(const char* note) {
    // The result is dereferenced directly, so the name must be one that Note::Sound knows.
    return *Piano::Note::Sound(note);
}

// Waits and timing: a wait resumes on the first frame that reaches it, so each of a step's two waits may
// end up to a frame late.
constexpr double kSlack = 2.0 / Engine::World::kFrameRate + 1e-6;

// The parameter is the melody number, from which each test builds its game id.
class EachMelody : public PianoWorld, public ::testing::WithParamInterface<int> {};

// Takes the melody's table as the expected result and checks both the notes and the gaps between
// them, then the state the game is left in when the turn passes to the child.
TEST_P(EachMelody, TheDemonstrationSoundsItsNotesInOrderAndTheChildsTurnFollows) {
    const int melody = GetParam();
    const std::string game = "PlayPianoMelody" + std::to_string(melody);
    OpenGame(game);
    ASSERT_NE(Melody(), nullptr);
    EXPECT_EQ(Melody()->GameName(), game);
    ASSERT_TRUE(RunUntilChildsTurn());
    const std::vector<Melodies::TableStep>& table = Melodies::Table(melody);
    const std::vector<Heard> notes = Notes();
    // Has to stop the test on a mismatch, since the loop below uses one index for both lists.
    ASSERT_EQ(notes.size(), table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(notes[i].id, SoundOf(table[i].note)) << game << " note " << i;
        if (i == 0) {
            // The first note has no step before it, so its time is measured from the start of the
            // game and covers only the opening quiet.
            EXPECT_NEAR(notes[0].at - startedAt, Piano::PlayPianoMelody::MelodyWaitings, kSlack) << game;
        } else {
            // The gap before note i belongs to the step before it. A wait of 0.3 there puts the
            // two notes 0.2 + 0.3 = 0.5 s apart.
            EXPECT_NEAR(notes[i].at - notes[i - 1].at,
                        Piano::PlayPianoMelody::NotePressTime + table[i - 1].wait, kSlack)
                << game << " note " << i;
        }
    }
    // "Your turn" once, the sign up, the first step's shell the one playable shell.
    EXPECT_EQ(TimesHeard(AudioIdentifier::PlayPianoMelody2), 1);
    Engine::GameObject* sign = world->Find("YourTurn");
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(sign->ActiveInHierarchy());
    // The hand-over itself makes the first Next call, which moves the step from -1 to 0 without
    // any press.
    EXPECT_EQ(Melody()->CurrentStep(), 0);
    // Compares in both directions: the shell of the first note must be enabled and the others must
    // not be.
    for (const auto& shell : Piano()->Shells())
        EXPECT_EQ(shell->IsEnabled(), shell->Note == table[0].note) << game << " " << shell->Note;
}

// The end of Range is exclusive, so this runs melodies 1 to 7.
INSTANTIATE_TEST_SUITE_P(Piano, EachMelody, ::testing::Range(1, 8));

TEST_F(PianoWorld, EachMelodyIdPicksItsTuneAndCountsUnderItsOwnName) {
    struct Case {
        const char* id;
        size_t steps;
        const char* name;
    };
    // The first row is an ordinary id. An ending that is no number falls back to melody 1 in both
    // tune and name, while 0 and 8 play the nine-step scale but keep their own number in the name.
    const Case cases[] = {{"PlayPianoMelody3", 24, "PlayPianoMelody3"},  // LaPerdrix
                          {"PlayPianoMelodyX", 9, "PlayPianoMelody1"},
                          {"PlayPianoMelody0", 9, "PlayPianoMelody0"},
                          {"PlayPianoMelody8", 9, "PlayPianoMelody8"}};
    for (const Case& c : cases) {
        OpenGame(c.id);
        EXPECT_EQ(world->ActiveSceneName(), "PlayPianoMelody") << c.id;
        ASSERT_NE(Melody(), nullptr) << c.id;
        EXPECT_EQ(Melody()->Steps().size(), c.steps) << c.id;
        EXPECT_EQ(Melody()->GameName(), c.name) << c.id;
    }
    // A won "PlayPianoMelody3" counts under its own key, once.
    OpenGame("PlayPianoMelody3");
    ASSERT_TRUE(TapSkip());
    // After the skip the child's steps follow the table from its first row, so touching the shells
    // in table order plays the melody without a mistake.
    for (const auto& step : Melodies::Table(Melodies::LaPerdrix))
        Touch(Shell(step.note));
    // The win is recorded only after the closing wait, so the test runs those 1.5 s and five
    // frames to spare.
    Run(static_cast<int>(Piano::PlayPianoMelody::EndGameWaiting * kFps) + 5);
    EXPECT_EQ(store->GetInt("PlayPianoMelody3-successes", 0), 1);
    EXPECT_EQ(store->GetInt("PlayPianoMelody-successes", 0), 0);
    EXPECT_EQ(store->GetInt("PlayPianoMelody1-successes", 0), 0);
}

// Covers the look-ahead in Next: a shell stays enabled while the following step needs it again and
// goes dark after the last press of the run.
TEST_F(PianoWorld, ARepeatedNoteKeepsItsShellLitUntilItsLastPress) {
    struct Case {
        int melody;
        const char* note;
        int presses;  // the shell stays playable after each press but the last
    };
    // Both melodies open with a run of one note, so the presses can be counted from step 0: three
    // times Do in one, seven times Mi in the other.
    for (const Case c : {Case{Melodies::AuClairDeLaLune, "Do", 3}, Case{Melodies::JingleBells, "Mi", 7}}) {
        OpenGame("PlayPianoMelody" + std::to_string(c.melody));
        ASSERT_TRUE(TapSkip());
        ASSERT_TRUE(Melody()->ChildsTurn());
        Piano::ShellNote* shell = Shell(c.note);
        for (int press = 1; press <= c.presses; ++press) {
            ASSERT_TRUE(shell->IsEnabled()) << c.note << " before press " << press;
            Touch(shell);
            // The turn starts at step 0 and each press moves it by one, so the step equals the
            // number of presses made so far.
            EXPECT_EQ(Melody()->CurrentStep(), press);
            EXPECT_EQ(shell->IsEnabled(), press < c.presses) << c.note << " after press " << press;
            // Touch has released the shell by now, so the tint shows the state the press left and
            // no longer the played colour.
            EXPECT_EQ(Tint(shell), press < c.presses ? shell->EnabledColor() : shell->DisabledColor());
        }
    }
}

// The hand-over can be asked for by the button and by the end of the tune, and must happen once
// whichever comes first.
TEST_F(PianoWorld, SkippingAfterThreeNotesStartsTheChildsTurnOnceAtTheFirstStep) {
    OpenGame("PlayPianoMelody1");
    // Advances one frame at a time so that the skip falls right after the third note, with notes
    // still to come. The limit of ten seconds keeps a silent game from looping forever.
    for (int i = 0; i < 10 * kFps && Notes().size() < 3; ++i)
        Run(1);
    ASSERT_EQ(Notes().size(), 3u);
    Engine::GameObject* skip = world->Find("SkipButton");
    ASSERT_NE(skip, nullptr);
    ASSERT_TRUE(skip->ActiveInHierarchy());
    ASSERT_TRUE(TapSkip());
    Listen();
    EXPECT_TRUE(Melody()->ChildsTurn());
    EXPECT_EQ(Melody()->CurrentStep(), 0);
    EXPECT_FALSE(skip->ActiveInHierarchy());
    EXPECT_TRUE(Shell("Do")->IsEnabled());
    // A second skip (a second finger, a late press) changes nothing: no step is skipped, no voice again.
    Melody()->SkipAnimation();
    Run(1);
    // A second hand-over would call Next again and move the step to 1.
    EXPECT_EQ(Melody()->CurrentStep(), 0);
    EXPECT_EQ(TimesHeard(AudioIdentifier::PlayPianoMelody2), 1);
    // The stopped tune plays no further note.
    Run(5 * kFps);
    // Five seconds would have brought further notes had the routine not been stopped.
    EXPECT_EQ(Notes().size(), 3u);
    // Neither does a skip once the tune has ended by itself.
    OpenGame("PlayPianoMelody1");
    ASSERT_TRUE(RunUntilChildsTurn());
    // Here the tune has run to its end and cleared _demonstrating itself, so the call must return
    // without touching the step.
    Melody()->SkipAnimation();
    EXPECT_EQ(Melody()->CurrentStep(), 0);
    EXPECT_EQ(TimesHeard(AudioIdentifier::PlayPianoMelody2), 1);
}

// What the driver's get answers: every member the games name, the running lights as whether they run.
TEST_F(PianoWorld, TheDriverReadsEveryNamedMemberAndTheLightsWhileTheyRun) {
    OpenGame("PlayPianoMelody1");
    // Stops on the frame of the first note, while that shell's light of 0.5 s is still burning.
    for (int i = 0; i < 10 * kFps && Notes().empty(); ++i)
        Run(1);
    ASSERT_EQ(Notes().size(), 1u);
    Engine::WorldIdMapper ids(world.get());
    auto read = [&](Engine::Component& c) { return Engine::ReadFields(c, ids).values; };
    // Each read is a snapshot. These two keep the values of the demonstration, so the checks after
    // the skip have to read the components again.
    const nlohmann::json shell = read(*Shell("Do"));
    const nlohmann::json melody = read(*Melody());
    const struct {
        const nlohmann::json& fields;
        std::vector<const char*> names;
    } cases[] = {
        {shell,
         {"Note", "IsTheNextShell", "_enabledColor", "_disabledColor", "_playedColor", "_wrongColor",
          "_isEnabled", "_playPianoController", "_spriteRenderer", "_playDisabledRoutine", "PlayDuration"}},
        {melody,
         {"_playedNotesParent",
          "_doTemplate",
          "_reTemplate",
          "_miTemplate",
          "_faTemplate",
          "_solTemplate",
          "ShellNotes",
          "_yourTurn",
          "_skipButton",
          "Steps",
          "_currentStep",
          "DoIndex",
          "ReIndex",
          "MiIndex",
          "FaIndex",
          "SolIndex",
          "_help",
          "_playMelodyRoutine",
          "EndGameWaiting",
          "MelodyWaitings",
          "NotePressTime",
          "Melody",
          "DefaultMelody"}},
    };
    for (const auto& c : cases)
        for (const char* name : c.names)
            EXPECT_TRUE(c.fields.contains(name)) << name;
    // Do sounds first: its light and the tune both run.
    EXPECT_EQ(shell["_playDisabledRoutine"], true);
    EXPECT_EQ(read(*Shell("Re"))["_playDisabledRoutine"], false);
    EXPECT_EQ(melody["_playMelodyRoutine"], true);
    ASSERT_TRUE(TapSkip());
    Run(1);
    // SkipAnimation stops the tune, and the Next call that follows enables Do as the first step,
    // which stops its demonstration light as well.
    EXPECT_EQ(read(*Melody())["_playMelodyRoutine"], false);
    EXPECT_EQ(read(*Shell("Do"))["_playDisabledRoutine"], false);
}

TEST_F(PianoWorld, AWrongShellBuzzesAndLeavesTheLitShellLit) {
    std::vector<AudioIdentifier> effects;
    OpenGame("PlayPianoMelody1");
    ASSERT_TRUE(TapSkip());
    // Replaced only after the skip, so the list holds nothing but what the press below causes.
    Quillfin::Games::Commons::GameAudio::SetPlayer([&](AudioIdentifier id, bool) { effects.push_back(id); });
    Piano::ShellNote* wrong = Shell("Fa");
    Press(wrong);
    // Checked while the finger is still down, because the release replaces the wrong tint with the
    // disabled one.
    EXPECT_EQ(Tint(wrong), wrong->WrongColor());
    EXPECT_EQ(effects, std::vector<AudioIdentifier>{AudioIdentifier::WrongAnswer});
    Release(wrong);
    EXPECT_EQ(Tint(wrong), wrong->DisabledColor());
    EXPECT_FALSE(wrong->IsEnabled());
    EXPECT_TRUE(Shell("Do")->IsEnabled());
    EXPECT_EQ(Tint(Shell("Do")), Shell("Do")->EnabledColor());
    // A wrong press neither calls Next nor plays a note, so the step stays and no note is heard.
    EXPECT_EQ(Melody()->CurrentStep(), 0);
    EXPECT_TRUE(Notes().empty());
}

// Mixes early presses, several fingers at once and presses after the end, and expects one step for
// each right note and a single win.
TEST_F(PianoWorld, OddPlayCountsEachNoteOnceAndWinsOnce) {
    OpenGame("PlayPianoMelody2");
    // Presses during the demonstration only buzz.
    Run(kFps);
    for (const char* note : {"Do", "Re", "Sol"})
        Touch(Shell(note));
    EXPECT_EQ(Melody()->CurrentStep(), -1);
    // So does a step reported before the tune started (a press that beat the dimming of the shells).
    Melody()->Next();
    EXPECT_EQ(Melody()->CurrentStep(), -1);
    ASSERT_TRUE(TapSkip());
    const auto& table = Melodies::Table(Melodies::AuClairDeLaLune);
    for (size_t step = 0; step < table.size(); ++step) {
        // Three fingers at once, on the right shell and two others, land in the same frame.
        const char* others[2];
        int n = 0;
        // Picks the first two notes that differ from the step's own: Re and Mi when Do is due, Do
        // and Mi when Re is due.
        for (const char* note : {"Do", "Re", "Mi", "Fa", "Sol"})
            if (std::string(note) != table[step].note && n < 2) others[n++] = note;
        // The right shell goes first, so its note can light one of the other two within the same
        // frame. That shell's press must then pass without counting, or one frame would advance
        // two steps.
        Pointer(Engine::PointerPhase::Began, Shell(table[step].note)->GetTransform().Position(), 0);
        Pointer(Engine::PointerPhase::Began, Shell(others[0])->GetTransform().Position(), 1);
        Pointer(Engine::PointerPhase::Began, Shell(others[1])->GetTransform().Position(), 2);
        Run(1);
        EXPECT_EQ(Melody()->CurrentStep(), static_cast<int>(step) + 1) << "step " << step;
        // Lifting the fingers and running a frame makes the next presses new ones, in a later
        // frame than the one that enabled their shell.
        for (int finger = 0; finger < 3; ++finger)
            Pointer(Engine::PointerPhase::Ended, {0, 0, 0}, finger);
        Run(1);
    }
    EXPECT_TRUE(Melody()->Ending());
    // After the last note every shell is dark: more presses count nothing.
    for (const char* note : {"Do", "Re", "Mi"})
        Touch(Shell(note));
    Run(static_cast<int>(Piano::PlayPianoMelody::EndGameWaiting * kFps) + 5);
    Engine::GameObject* sign = world->Find("YourTurn");
    EXPECT_FALSE(sign && sign->ActiveInHierarchy());
    EXPECT_EQ(store->GetInt("PlayPianoMelody2-successes", 0), 1);
    // Runs well past the end to show that the late presses did not start a second closing
    // sequence.
    Run(3 * kFps);
    EXPECT_EQ(store->GetInt("PlayPianoMelody2-successes", 0), 1);
}

// Free play has no steps, so no shell is ever used up: each touch must sound, send off one symbol
// and leave the shell enabled.
TEST_F(PianoWorld, FreePlaySoundsEveryTouchAndSendsItsNoteLeftUntilItIsGone) {
    OpenGame("PlayPianoFree");
    ASSERT_NE(Piano(), nullptr);
    EXPECT_EQ(Melody(), nullptr);
    ASSERT_EQ(Piano()->Shells().size(), 5u);
    // The second round presses every shell again, which would fail if a press had disabled one.
    // Two rounds of six touches give the twelve played notes checked below.
    for (int round = 0; round < 2; ++round) {
        for (const char* note : {"Sol", "Do", "Mi", "Re", "Fa", "Do"}) {
            const size_t before = Notes().size();
            const size_t flying = Symbols().size();
            Touch(Shell(note));
            ASSERT_EQ(Notes().size(), before + 1) << note;
            EXPECT_EQ(Notes().back().id, SoundOf(note));
            EXPECT_EQ(Symbols().size(), flying + 1) << note;
            EXPECT_TRUE(Shell(note)->IsEnabled());
            EXPECT_EQ(Tint(Shell(note)), Shell(note)->EnabledColor());
        }
    }
    EXPECT_EQ(Piano()->PlayedNotes(), 12);
    // One symbol alone: 3 units a second to the left, removed once past x = -15.
    Run(12 * kFps);
    ASSERT_TRUE(Symbols().empty());
    Touch(Shell("Sol"));
    ASSERT_EQ(Symbols().size(), 1u);
    const Engine::Vec3 start = Symbols().front()->GetTransform().Position();
    Run(kFps);
    ASSERT_EQ(Symbols().size(), 1u);
    // After one second of frames the distance covered equals the speed, to the left and at an
    // unchanged height.
    EXPECT_NEAR(Symbols().front()->GetTransform().Position().x, start.x - Piano::MusicalNote::speed, 1e-3);
    EXPECT_FLOAT_EQ(Symbols().front()->GetTransform().Position().y, start.y);
    bool passed = false;
    for (int i = 0; i < 10 * kFps && !Symbols().empty(); ++i) {
        // Remembers whether the symbol was ever seen beyond the limit. Without this, one removed
        // too early would also leave the list empty and pass.
        passed = passed || Symbols().front()->GetTransform().Position().x < Piano::MusicalNote::limit;
        Run(1);
    }
    EXPECT_TRUE(passed);
    EXPECT_TRUE(Symbols().empty());
    // Free play never ends and never counts.
    EXPECT_EQ(store->GetInt("PlayPianoFree-successes", 0), 0);
}

TEST_F(PianoWorld, AMelodyWithoutShellsPlaysNothingAndNeverEnds) {
    OpenGame("PlayPianoFree");
    // A small scene of its own: the controller, tagged as the scene's game, with no shells at all.
    Engine::GameObject* free = world->FindWithTag("GameController");
    ASSERT_NE(free, nullptr);
    // The scene's own controller is switched off before the new one takes its tag, and the check
    // below confirms that the new one is found.
    free->SetActive(false);
    Engine::GameObject& o = world->CreateObject("GameController");
    o.SetTag("GameController");
    auto& game = o.AddComponent<Melodies>();
    Run(1);
    ASSERT_EQ(Melody(), &game);
    // The step count is compared with the table of whatever melody number is currently set, so the
    // test does not depend on a certain tune.
    EXPECT_EQ(game.Steps().size(),
              Melodies::Table(Quillfin::Games::PlayPiano::PlayPianoMelodies::Melody).size());
    for (const auto& step : game.Steps())
        EXPECT_EQ(step.Note(), nullptr);
    game.SkipAnimation();
    EXPECT_TRUE(game.ChildsTurn());
    // The turn begins at step 0, finds no shell to light and stops there; with nothing to press,
    // no further Next call comes.
    EXPECT_EQ(game.CurrentStep(), 0);
    Run(3 * kFps);
    // Three seconds exceed the closing wait of 1.5 s, so an ending started by mistake would have
    // had time to run.
    EXPECT_FALSE(game.Ending());
    EXPECT_TRUE(Notes().empty());
}

}  // namespace
}  // namespace PianoTest
