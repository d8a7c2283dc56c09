// The review prompt's record in the profile, and the analytics switches that can never turn on.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Analytics.h"
#include "engine/platform/ReviewService.h"
#include "tests/support/TempDir.h"

using namespace Engine;
using MossariaTest::TempDir;

namespace {

TEST(ReviewServiceTest, RequestsAreRecordedInTheProfileAndAnswerLater) {
    TempDir dir;
    MainThreadQueue q;
    {
        ReviewService review(q, dir.Path());
        std::optional<ReviewInfo> info;
        review.RequestReviewFlow([&](ReviewError e, ReviewInfo i) {
            EXPECT_EQ(e, ReviewError::None);
            info = i;
        });
        EXPECT_FALSE(info);
        // The answer waits in the queue until Pump. The optional tells "not yet answered" from an
        // answer, and the assertion guards the dereference below.
        q.Pump();
        ASSERT_TRUE(info);
        bool launched = false;
        review.LaunchReviewFlow(*info, [&](ReviewError e) { launched = e == ReviewError::None; });
        EXPECT_FALSE(launched);
        q.Pump();
        EXPECT_TRUE(launched);
    }
    // A new service on the same folder has to get its counts from disk: one request and one
    // launch, each recorded once.
    ReviewService again(q, dir.Path());
    EXPECT_EQ(again.RequestCount(), 1);
    EXPECT_EQ(again.LaunchCount(), 1);

    // A record that cannot be parsed counts as none, so the count starts again from 0.
    std::ofstream(dir / "review.json") << "{garbage";
    ReviewService damaged(q, dir.Path());
    EXPECT_EQ(damaged.RequestCount(), 0);
}

TEST(AnalyticsTest, SwitchesExistAndStayOff) {
    for (bool on : {true, false}) {
        Analytics::SetInitializeOnStartup(on);
        Analytics::SetEnabled(on);
        Analytics::SetDeviceStatsEnabled(on);
        // This switch is inverted: with on = true the test asks for no limit, and the getter must
        // still report that tracking is limited.
        Analytics::SetLimitUserTracking(!on);
        PerformanceReporting::SetEnabled(on);
        EXPECT_FALSE(Analytics::InitializeOnStartup());
        EXPECT_FALSE(Analytics::Enabled());
        EXPECT_FALSE(Analytics::DeviceStatsEnabled());
        EXPECT_TRUE(Analytics::LimitUserTracking());
        EXPECT_FALSE(PerformanceReporting::Enabled());
    }
}

}  // namespace
