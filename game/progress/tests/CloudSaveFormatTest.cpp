// The saved game's bytes come from other devices and damaged caches: every shape is read or refused cleanly.
#include <gtest/gtest.h>

#include <climits>

#include "game/progress/CloudSaveFormat.h"

using namespace Quillfin::Cloud;

// Checks CloudSaveFormat both ways: Write turns a list of games into JSON text, and Read turns
// bytes into a status, a count for each game, a number of skipped entries and an error. Damage to
// the whole text, a record without its list and a single bad entry are three different outcomes.
// Only the last still gives Ok, with the good entries kept. The tests share no state.
TEST(CloudSaveFormat, WritesCompactAsciiInTheGivenOrderAndReadsItBack) {
    const std::vector<GameDataOnCloud> games = {
        {"TheRightShape", 3}, {"Memory12", 0}, {"AnOtter\xc3\xa9", 7}};
    const std::string text = CloudSaveFormat::Write(games);
    EXPECT_EQ(
        text,
        R"({"GamesDataOnCloud":[{"Game":"TheRightShape","Successes":3},{"Game":"Memory12","Successes":0},)"
        R"({"Game":"AnOtter\u00e9","Successes":7}]})");
    const CloudSaveContent back = CloudSaveFormat::Read(text);
    ASSERT_EQ(back.status, CloudSaveStatus::Ok) << back.error;
    EXPECT_EQ(back.successes, (std::map<std::string, int, std::less<>>{
                                  {"TheRightShape", 3}, {"Memory12", 0}, {"AnOtter\xc3\xa9", 7}}));
    // No games still gives a record with a list, which Read accepts as Ok; without the member it
    // would be NoList.
    EXPECT_EQ(CloudSaveFormat::Write({}), R"({"GamesDataOnCloud":[]})");
}

TEST(CloudSaveFormat, UnknownMembersAreIgnoredAndTheFirstEntryOfAGameWins) {
    const CloudSaveContent c = CloudSaveFormat::Read(
        R"({"Version": 2, "GamesDataOnCloud": [{"Successes": 4, "Game": "A", "Stars": [1]},
                                                {"Game": "A", "Successes": 9}, {"Game": "B", "Successes": 1}]})");
    ASSERT_EQ(c.status, CloudSaveStatus::Ok);
    EXPECT_EQ(c.successes, (std::map<std::string, int, std::less<>>{{"A", 4}, {"B", 1}}));
    // The second "A" is passed over as a duplicate, not counted as a skipped entry.
    EXPECT_EQ(c.skippedEntries, 0u);
}

TEST(CloudSaveFormat, DamagedBytesAndRecordsWithoutAListAreToldApart) {
    struct Case {
        std::string bytes;
        CloudSaveStatus status;
    };
    // Damaged means the bytes are not acceptable JSON; NoList means they parse but hold no array
    // under the exact, case-sensitive member name. The explicit lengths keep the final NUL in the
    // string: 23 characters of JSON plus the NUL make 24.
    const Case cases[] = {
        {"", CloudSaveStatus::Damaged},
        {std::string("{\"GamesDataOnCloud\":[]}\0", 24), CloudSaveStatus::Damaged},  // trailing NUL
        {R"({"GamesDataOnCloud":[{"Game":"A","Successes":1}])", CloudSaveStatus::Damaged},
        {R"({"GamesDataOnCloud":[]} // note)", CloudSaveStatus::Damaged},  // comments are not JSON
        {"\xff\xfe{}", CloudSaveStatus::Damaged},
        {std::string("[1]\0", 4), CloudSaveStatus::Damaged},
        {"{\"GamesDataOnCloud\":[{\"Game\":\"\xc3\x28\",\"Successes\":1}]}", CloudSaveStatus::Damaged},
        {"[" + std::string(100000, '['), CloudSaveStatus::Damaged},
        {"[]", CloudSaveStatus::NoList},
        {"null", CloudSaveStatus::NoList},
        {"{}", CloudSaveStatus::NoList},
        {R"({"GamesDataOnCloud": null})", CloudSaveStatus::NoList},
        {R"({"GamesDataOnCloud": {"Game": "A", "Successes": 1}})", CloudSaveStatus::NoList},
        {R"({"gamesdataoncloud": []})", CloudSaveStatus::NoList},
        {R"({"GamesDataOnCloud": []})", CloudSaveStatus::Ok},
    };
    for (const Case& c : cases) {
        const CloudSaveContent content = CloudSaveFormat::Read(c.bytes);
        // Only the first 60 bytes are printed, as one case is 100001 brackets long.
        EXPECT_EQ(content.status, c.status) << c.bytes.substr(0, 60);
        EXPECT_TRUE(content.successes.empty());
        if (c.status != CloudSaveStatus::Ok) {
            EXPECT_FALSE(content.error.empty());
        }
    }
    // Spaces between brackets are legal JSON, so only the size limit can refuse this text: the
    // wrapping adds 23 bytes to kMaxBytes.
    const std::string huge = R"({"GamesDataOnCloud":[)" + std::string(CloudSaveFormat::kMaxBytes, ' ') + "]}";
    EXPECT_EQ(CloudSaveFormat::Read(huge).status, CloudSaveStatus::Damaged);
}

TEST(CloudSaveFormat, EntriesThatNoDeviceWritesAreSkippedAndTheirGameKeepsItsLocalCount) {
    const std::string max = std::to_string(INT_MAX);
    // The sum is made in long long because INT_MAX + 1 would overflow an int.
    const std::string over = std::to_string(static_cast<long long>(INT_MAX) + 1);
    const CloudSaveContent c = CloudSaveFormat::Read(
        R"({"GamesDataOnCloud": [1, "A", null, [], {"Successes": 3}, {"Game": 5, "Successes": 3},
              {"Game": "Neg", "Successes": -1}, {"Game": "Float", "Successes": 2.0},
              {"Game": "Text", "Successes": "2"}, {"Game": "Big", "Successes": )" +
        over + R"(},
              {"Game": "None"},
              {"Game": "Neg", "Successes": 5}, {"Game": "Max", "Successes": )" +
        max + R"(},
              {"Game": "", "Successes": 0}]})");
    ASSERT_EQ(c.status, CloudSaveStatus::Ok);
    // "Neg" stays out although a later entry is good: only the first entry of a game is the game's.
    EXPECT_EQ(c.successes, (std::map<std::string, int, std::less<>>{{"Max", INT_MAX}, {"", 0}}));
    // Of the 14 entries, four are not objects and seven have a missing or unusable member, 2.0
    // included. The second "Neg" is a duplicate, so it adds nothing to the 11.
    EXPECT_EQ(c.skippedEntries, 11u);
    // The error keeps the first problem met, even though the status is Ok.
    EXPECT_EQ(c.error, "entry 0: not an object");
}
