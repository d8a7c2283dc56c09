// The preference store: values by type, the file's safety (atomic flush, damage, mode) and a killed writer.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/platform/PreferenceFile.h"
#include "engine/platform/PreferenceStore.h"
#include "tests/support/TempDir.h"

using namespace Engine;
using MossariaTest::TempDir;

namespace {

void WriteText(const std::filesystem::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

std::vector<std::filesystem::path> DamagedCopies(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().find(".damaged-") != std::string::npos) out.push_back(e.path());
    return out;
}

TEST(PreferenceStoreTest, ValuesSurviveAFlushAndReopen) {
    TempDir dir;
    const auto file = dir / "profile" / "preferences.json";
    {
        PreferenceStore store(file);
        store.SetInt("Memory12-successes", 7);
        store.SetFloat("music-volume", 0.3f);
        store.SetString("your-name", "Zoé");
        store.SetString("to-delete", "x");
        store.DeleteKey("to-delete");
        EXPECT_FALSE(store.IsFlushed());
        ASSERT_TRUE(store.Flush());
        EXPECT_TRUE(store.IsFlushed());
    }
    PreferenceStore again(file);
    EXPECT_EQ(again.GetInt("Memory12-successes", -1), 7);
    EXPECT_EQ(again.GetFloat("music-volume", -1), 0.3f);
    EXPECT_EQ(again.GetString("your-name", ""), "Zoé");
    EXPECT_FALSE(again.HasKey("to-delete"));
    EXPECT_TRUE(again.IsFlushed());
    EXPECT_TRUE(DamagedCopies(dir / "profile").empty());
}

TEST(PreferenceStoreTest, ReadingAnotherTypeGivesTheDefaultAndOverwritingChangesTheType) {
    PreferenceStore store;
    store.SetString("LaunchCount", "12");
    store.SetInt("voices-volume", 1);
    store.SetFloat("your-name", 2.5f);
    EXPECT_EQ(store.GetInt("LaunchCount", -1), -1);
    EXPECT_EQ(store.GetFloat("voices-volume", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("your-name", "none"), "none");
    EXPECT_TRUE(store.HasKey("LaunchCount"));
    store.SetInt("LaunchCount", 13);
    EXPECT_EQ(store.GetInt("LaunchCount", -1), 13);
    EXPECT_EQ(store.GetString("LaunchCount", "none"), "none");
    // A value that cannot be written to the file is refused, not stored.
    store.SetFloat("music-volume", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(store.HasKey("music-volume"));
}

TEST(PreferenceStoreTest, FileIsPrivateToItsUser) {
    TempDir dir;
    const auto file = dir / "preferences.json";
    const mode_t old = ::umask(0);  // the most permissive umask must not leak into the file's mode
    PreferenceStore store(file);
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Flush());
    ::umask(old);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // A readable copy from elsewhere is made private on load.
    ::chmod(file.c_str(), 0644);
    PreferenceStore again(file);
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(PreferenceStoreTest, DamagedFilesAreKeptAsideAndDefaultsUsed) {
    const std::string valid = FormatPreferenceFile({{"a", PreferenceType::Int, 1}});
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"binary", std::string("\x00\xff\x13garbage", 10)},
        {"not an object", "[1,2,3]"},
        {"wrong format", R"({"format":"other","version":1,"entries":[]})"},
        {"future version", R"({"format":"mossaria-preferences","version":9,"entries":[]})"},
        {"int too large",
         R"({"format":"mossaria-preferences","version":1,"entries":[{"key":"a","type":"int","value":4294967296}]})"},
        {"type and value disagree",
         R"({"format":"mossaria-preferences","version":1,"entries":[{"key":"a","type":"int","value":"3"}]})"},
        {"unknown type",
         R"({"format":"mossaria-preferences","version":1,"entries":[{"key":"a","type":"bool","value":true}]})"},
        {"duplicate key",
         R"({"format":"mossaria-preferences","version":1,"entries":[{"key":"a","type":"int","value":1},)"
         R"({"key":"a","type":"int","value":2}]})"},
        {"deeply nested", std::string(100000, '[') + std::string(100000, ']')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(ParsePreferenceFile(c.bytes).entries);
        TempDir dir;
        const auto file = dir / "preferences.json";
        WriteText(file, c.bytes);
        PreferenceStore store(file);
        EXPECT_FALSE(store.HasKey("a"));
        const auto copies = DamagedCopies(dir.Path());
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(store.DamagedCopy(), copies[0]);
        std::ifstream in(copies[0], std::ios::binary);
        std::stringstream kept;
        kept << in.rdbuf();
        EXPECT_EQ(kept.str(), c.bytes);
        // The next flush writes a fresh, readable file; the damaged copy stays.
        store.SetInt("b", 2);
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(PreferenceStore(file).GetInt("b", 0), 2);
        EXPECT_EQ(DamagedCopies(dir.Path()).size(), 1u);
    }
}

TEST(PreferenceStoreTest, UnreadableFileIsSetAside) {
    TempDir dir;
    const auto file = dir / "preferences.json";
    std::filesystem::create_directory(file);  // a folder where the file should be
    PreferenceStore store(file);
    EXPECT_FALSE(store.DamagedCopy().empty());
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(PreferenceStore(file).GetInt("a", 0), 1);
}

TEST(PreferenceStoreTest, InvalidUtf8IsReplacedNotFatal) {
    TempDir dir;
    const auto file = dir / "preferences.json";
    PreferenceStore store(file);
    store.SetString("your-name", "bad\xff\xfe");
    ASSERT_TRUE(store.Flush());
    PreferenceStore again(file);
    EXPECT_TRUE(again.HasKey("your-name"));
    EXPECT_TRUE(again.DamagedCopy().empty());
}

// A writer flushing in a loop is killed at an arbitrary moment; the file must hold one whole flush.
TEST(PreferenceStoreTest, KilledWriterLeavesOldOrNewContent) {
    TempDir dir;
    const auto file = dir / "preferences.json";
    for (int round = 0; round < 12; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            PreferenceStore store(file);
            int n = store.GetInt("counter", 0);
            for (;;) {
                ++n;
                store.SetInt("counter", n);
                // A payload that matches the counter, large enough that a write spans several blocks.
                store.SetString("payload",
                                std::string(20000 + (n % 7) * 1000, static_cast<char>('a' + n % 26)));
                if (!store.Flush()) ::_exit(3);
                if (::write(pipeFds[1], &n, sizeof n) != static_cast<ssize_t>(sizeof n)) ::_exit(4);
            }
        }
        ::close(pipeFds[1]);
        // Let the child finish a round-dependent number of flushes, then kill it wherever it is.
        int last = 0;
        for (int i = 0; i < 5 + round * 3; ++i)
            ASSERT_EQ(::read(pipeFds[0], &last, sizeof last), static_cast<ssize_t>(sizeof last));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(pipeFds[0]);
        ASSERT_TRUE(WIFSIGNALED(status));

        PreferenceStore store(file);
        ASSERT_TRUE(store.DamagedCopy().empty()) << "round " << round;
        const int counter = store.GetInt("counter", -1);
        EXPECT_GE(counter, last);  // every acknowledged flush is on disk
        const std::string payload = store.GetString("payload", "");
        EXPECT_EQ(payload, std::string(20000 + (counter % 7) * 1000, static_cast<char>('a' + counter % 26)));
    }
    // What the killed writers left half-written is cleared away by the next load.
    for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(e.path().filename(), "preferences.json");
}

}  // namespace
