// Timed sequences counted in frames at 30 frames per second.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"

using namespace Engine;

namespace {

// Checks in which frame each step of a sequence runs, by having coroutines store FrameCount in
// marks. StartRoutine runs a body at once up to its first wait; from there World::Tick resumes it
// when the wait is over. The tests also cover how sequences end: by returning, through a handle,
// or because their owner is deactivated or destroyed.
struct Sequencer : Component {
    std::vector<std::int64_t> marks;  // frame numbers at which each step ran
    bool flag = false;
    void Mark() { marks.push_back(GetWorld().FrameCount()); }

    Routine Waits() {
        Mark();
        co_await Wait(1.0);
        Mark();
        co_await Wait(0.5);
        Mark();
        co_await NextFrame();
        Mark();
        co_await WaitUntil([this] { return flag; });
        Mark();
    }
    Routine Inner() {
        co_await Wait(0.1);  // three frames
        Mark();
    }
    Routine Outer() {
        Mark();
        co_await Inner();
        Mark();
        co_await Inner();
        Mark();
    }
    Routine Forever() {
        for (;;) {
            Mark();
            co_await NextFrame();
        }
    }
};

TEST(RoutineTest, WaitsCountFramesExactly) {
    World world;
    auto& s = world.CreateObject("s").AddComponent<Sequencer>();
    world.Tick();  // frame 1
    RoutineHandle h = s.StartRoutine(s.Waits());
    ASSERT_EQ(s.marks, (std::vector<std::int64_t>{1}));  // ran to its first wait at once
    world.RunFrames(60);
    // One second is 30 frames; half a second 15; a next frame one more.
    EXPECT_EQ(s.marks, (std::vector<std::int64_t>{1, 31, 46, 47}));
    EXPECT_TRUE(h.IsRunning());
    // One Tick plus 60 frames makes 61, with the sequence parked on the condition since frame 47.
    // The flag is noticed in the next Tick, hence 62.
    s.flag = true;
    world.Tick();
    EXPECT_EQ(s.marks.back(), 62);
    EXPECT_FALSE(h.IsRunning());
    h.Stop();  // safe after the end
}

TEST(RoutineTest, AwaitingAnotherSequenceRunsItToItsEnd) {
    World world;
    auto& s = world.CreateObject("s").AddComponent<Sequencer>();
    world.Tick();
    s.StartRoutine(s.Outer());
    world.RunFrames(10);
    // Inner waits 3 frames from frame 1 and marks 4; Outer resumes in that same frame and marks 4
    // again. The second round gives 7 twice, so no frame is lost between the two.
    EXPECT_EQ(s.marks, (std::vector<std::int64_t>{1, 4, 4, 7, 7}));
}

TEST(RoutineTest, DeactivationAndDestructionStopTheOwnersSequences) {
    World world;
    GameObject& o = world.CreateObject("s");
    auto& s = o.AddComponent<Sequencer>();
    world.Tick();
    RoutineHandle h = s.StartRoutine(s.Forever());
    world.RunFrames(3);
    // One mark from the start itself and one for each of the three frames.
    EXPECT_EQ(s.marks.size(), 4u);
    o.SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    world.RunFrames(3);
    EXPECT_EQ(s.marks.size(), 4u);
    o.SetActive(true);
    EXPECT_FALSE(h.IsRunning());  // deactivation ended it for good
    RoutineHandle again = s.StartRoutine(s.Forever());
    EXPECT_TRUE(again.IsRunning());
    world.Destroy(o);
    // Destruction is deferred, so the sequence ends with the owner during this Tick rather than at
    // the Destroy call.
    world.Tick();
    EXPECT_FALSE(again.IsRunning());
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

TEST(RoutineTest, InactiveObjectCannotStartAndStopByHandleIsSafe) {
    World world;
    GameObject& o = world.CreateObject("s");
    auto& s = o.AddComponent<Sequencer>();
    o.SetActive(false);
    EXPECT_FALSE(s.StartRoutine(s.Forever()).IsRunning());
    // Calling Forever() only creates the sequence; as the start was refused, its body never ran.
    EXPECT_TRUE(s.marks.empty());
    RoutineHandle none;
    none.Stop();
    o.SetActive(true);
    RoutineHandle h = s.StartRoutine(s.Forever());
    // Both handles name the same sequence, so the second Stop finds it already ended and has no
    // effect.
    RoutineHandle copy = h;
    h.Stop();
    copy.Stop();
    EXPECT_FALSE(copy.IsRunning());
}

TEST(RoutineTest, ASequenceMayStopItselfOrDestroyItsOwner) {
    World world;
    struct SelfStopper : Component {
        RoutineHandle handle;
        int steps = 0;
        Routine Run() {
            for (;;) {
                co_await NextFrame();
                if (++steps == 2) {
                    // Stop is called from inside the running body, which still goes on to its next
                    // co_await; the Destroy below therefore takes effect. The handle is already
                    // assigned, because the body suspends once before it gets here.
                    handle.Stop();
                    GetWorld().Destroy(GetGameObject());
                }
            }
        }
    };
    auto& s = world.CreateObject("s").AddComponent<SelfStopper>();
    s.handle = s.StartRoutine(s.Run());
    world.RunFrames(5);
    EXPECT_EQ(world.Find("s"), nullptr);
    EXPECT_EQ(world.Routines().RunningCount(), 0u);
}

}  // namespace
