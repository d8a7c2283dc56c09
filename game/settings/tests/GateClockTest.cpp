// The gate's latest year comes from the device's calendar, not from the UTC date: around New Year the two
// differ for most of the world.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "game/settings/UISecurity.h"

namespace SettingsTest {
namespace {

using Quillfin::UI::Security::UISecurity;
using namespace std::chrono;

// Sets TZ for the test and puts the machine's back afterwards, with the injected clock.
class GateClock : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) saved = tz;
    }
    void TearDown() override {
        if (saved)
            setenv("TZ", saved->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        UISecurity::SetClock(nullptr);
    }
    static void Zone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }

    static inline system_clock::time_point now;
    std::optional<std::string> saved;
};

TEST_F(GateClock, TheLatestYearTurnsAtLocalMidnightOnNewYearsEve) {
    struct Case {
        const char* zone;
        system_clock::time_point utc;
        int year;
    };
    // Local midnight of 1 January 2027 is 15:00 UTC the day before in a zone nine hours east, 05:00 UTC
    // in a zone five hours west (POSIX zone strings, so no time zone database is needed).
    const auto eve = sys_days{year{2026} / December / 31};
    const std::vector<Case> cases = {
        {"JST-9", eve + 14h + 59min + 59s, 2026}, {"JST-9", eve + 15h, 2027},
        {"EST5", eve + 28h + 59min + 59s, 2026},  {"EST5", eve + 29h, 2027},
        {"UTC0", eve + 23h + 59min + 59s, 2026},  {"UTC0", eve + 24h, 2027},
    };
    UISecurity::SetClock([] { return now; });
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(duration_cast<seconds>(c.utc - eve).count()));
        Zone(c.zone);
        now = c.utc;
        const UISecurity gate;
        EXPECT_EQ(gate.MaximumYear(), c.year - UISecurity::MinimumAge);
    }
}

}  // namespace
}  // namespace SettingsTest
