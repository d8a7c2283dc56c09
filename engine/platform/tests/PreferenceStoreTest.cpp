// The preference store: values by type, the file's safety (atomic flush, damage, mode) and a killed writer.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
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

// Without a last good copy (a file written by hand, or by an older build) the defaults are all there is.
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
        {"version zero", R"({"format":"mossaria-preferences","version":0,"entries":[]})"},
        {"no version", R"({"format":"mossaria-preferences","entries":[]})"},
        {"newer version, entries in another shape",
         R"({"format":"mossaria-preferences","version":9,"entries":{"a":1}})"},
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

std::string FileOf(int version, const std::vector<std::string>& entries) {
    std::string list;
    for (const auto& e : entries)
        list += (list.empty() ? "" : ",") + e;
    return R"({"format":"mossaria-preferences","version":)" + std::to_string(version) + R"(,"entries":[)" +
           list + "]}";
}

std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::filesystem::path> CopiesWith(const std::filesystem::path& dir, const std::string& marker) {
    std::vector<std::filesystem::path> out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().filename().string().find(marker) != std::string::npos) out.push_back(e.path());
    return out;
}

// One kind of damage at a time in a file of good entries, with a last good copy one flush older beside it:
// what each leaves of the counts, and that the next win counts from there (never 1 over a stored 7).
TEST(PreferenceStoreTest, DamageLosesOnlyWhatCannotBeRead) {
    const std::string memory = R"({"key":"Memory12-successes","type":"int","value":7})";
    const std::string piano = R"({"key":"Piano3-successes","type":"int","value":3})";
    const std::string lastGood = FormatPreferenceFile(
        {{"Memory12-successes", PreferenceType::Int, 5}, {"music-volume", PreferenceType::Float, 0.25f}});
    const std::string whole = FileOf(1, {memory, piano});
    const struct {
        const char* what;
        std::string bytes;
        int memory, piano;  // -1: reads as the default
        float music;        // -1: reads as the default
        const char* kept;   // the copy kept of the file: moved aside at load ("aside"), copied at the flush
    } cases[] = {
        {"a float stored as a string",
         FileOf(1, {memory, R"({"key":"music-volume","type":"float","value":"0.5"})", piano}), 7, 3, -1,
         ".damaged-"},
        {"an unknown type",
         FileOf(1, {memory, R"({"key":"music-volume","type":"double","value":0.5})", piano}), 7, 3, -1,
         ".damaged-"},
        {"a duplicate key",
         FileOf(1, {memory, piano, R"({"key":"Memory12-successes","type":"int","value":1})"}), 7, 3, -1,
         ".damaged-"},
        {"an int beyond 32 bits",
         FileOf(1, {memory, R"({"key":"Piano3-successes","type":"int","value":4294967296})"}), 7, -1, -1,
         ".damaged-"},
        {"an int stored as text",
         FileOf(1, {memory, R"({"key":"Piano3-successes","type":"int","value":"3"})"}), 7, -1, -1,
         ".damaged-"},
        {"an entry that is not an object", FileOf(1, {memory, "42", piano}), 7, 3, -1, ".damaged-"},
        {"an entry without a key", FileOf(1, {memory, R"({"type":"int","value":2})", piano}), 7, 3, -1,
         ".damaged-"},
        {"an entry without a value", FileOf(1, {memory, R"({"key":"music-volume","type":"float"})", piano}),
         7, 3, -1, ".damaged-"},
        {"a newer version with a type this one lacks",
         FileOf(2, {memory, R"({"key":"music-volume","type":"decibels","value":-3})", piano}), 7, 3, -1,
         ".newer-"},
        {"a newer version", FileOf(7, {memory, piano}), 7, 3, -1, ".newer-"},
        {"truncated", whole.substr(0, whole.size() - 20), 5, -1, 0.25f, "aside"},
        {"cut to nothing", "", 5, -1, 0.25f, "aside"},
        {"not JSON", "Memory12-successes=7\n", 5, -1, 0.25f, "aside"},
        {"JSON of another shape", R"([7, 3])", 5, -1, 0.25f, "aside"},
        {"a newer version of another shape", R"({"format":"mossaria-preferences","version":2,"entries":{}})",
         5, -1, 0.25f, "aside"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const auto file = dir / "preferences.json";
        WriteText(file, c.bytes);
        WriteText(dir / "preferences.json.last-good", lastGood);
        const bool aside = std::string(c.kept) == "aside";
        int won = 0;
        {
            PreferenceStore store(file);
            EXPECT_EQ(store.GetInt("Memory12-successes", -1), c.memory);
            EXPECT_EQ(store.GetInt("Piano3-successes", -1), c.piano);
            EXPECT_EQ(store.GetFloat("music-volume", -1), c.music);
            EXPECT_EQ(store.ReadLastGoodCopy(), aside);
            EXPECT_EQ(DamagedCopies(dir.Path()).size(), aside ? 1u : 0u);
            if (aside) {
                EXPECT_EQ(ReadText(store.DamagedCopy()), c.bytes);
            }
            // A win.
            won = store.GetInt("Memory12-successes", 0) + 1;
            store.SetInt("Memory12-successes", won);
            ASSERT_TRUE(store.Flush());
        }
        const auto kept = CopiesWith(dir.Path(), aside ? ".damaged-" : c.kept);
        ASSERT_EQ(kept.size(), 1u);  // nothing this build could not read is lost
        EXPECT_EQ(ReadText(kept[0]), c.bytes);
        const auto again = ParsePreferenceFile(ReadText(file));
        ASSERT_TRUE(again.entries);
        EXPECT_TRUE(again.skipped.empty());
        EXPECT_EQ(again.version, kPreferenceFormatVersion);
        EXPECT_EQ(ReadText(dir / "preferences.json.last-good"), ReadText(file));
        PreferenceStore reread(file);
        EXPECT_EQ(reread.GetInt("Memory12-successes", -1), won);
        EXPECT_EQ(reread.GetInt("Piano3-successes", -1), c.piano);
        // Kept once: later flushes replace the file without more copies.
        reread.SetInt("Piano3-successes", 4);
        ASSERT_TRUE(reread.Flush());
        EXPECT_EQ(CopiesWith(dir.Path(), aside ? ".damaged-" : c.kept).size(), 1u);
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

// A separate process opens the store at `file` and flushes a growing counter (with a matching payload) in a
// loop; it is killed with SIGKILL after `flushes` acknowledged flushes, wherever it is. Returns the last
// acknowledged counter.
std::string PayloadFor(int counter) {
    // Large enough that a write spans several blocks.
    return std::string(20000 + (counter % 7) * 1000, static_cast<char>('a' + counter % 26));
}

int KillWriterAfterFlushes(const std::filesystem::path& file, int flushes) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return -1;
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        ::close(pipeFds[0]);
        PreferenceStore store(file);
        int n = store.GetInt("counter", 0);
        for (;;) {
            ++n;
            store.SetInt("counter", n);
            store.SetString("payload", PayloadFor(n));
            if (!store.Flush()) ::_exit(3);
            if (::write(pipeFds[1], &n, sizeof n) != static_cast<ssize_t>(sizeof n)) ::_exit(4);
        }
    }
    ::close(pipeFds[1]);
    int last = 0;
    for (int i = 0; i < flushes; ++i)
        if (::read(pipeFds[0], &last, sizeof last) != static_cast<ssize_t>(sizeof last)) last = -1;
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(pipeFds[0]);
    return WIFSIGNALED(status) ? last : -1;
}

// A writer flushing in a loop is killed at an arbitrary moment; the file must hold one whole flush.
TEST(PreferenceStoreTest, KilledWriterLeavesOldOrNewContent) {
    TempDir dir;
    const auto file = dir / "preferences.json";
    for (int round = 0; round < 12; ++round) {
        const int last = KillWriterAfterFlushes(file, 5 + round * 3);
        ASSERT_GT(last, 0) << "round " << round;
        PreferenceStore store(file);
        ASSERT_TRUE(store.DamagedCopy().empty()) << "round " << round;
        EXPECT_FALSE(store.ReadLastGoodCopy());
        const int counter = store.GetInt("counter", -1);
        EXPECT_GE(counter, last);  // every acknowledged flush is on disk
        EXPECT_EQ(store.GetString("payload", ""), PayloadFor(counter));
    }
    // What the killed writers left half-written is cleared away by the next load.
    for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_TRUE(e.path().filename() == "preferences.json" ||
                    e.path().filename() == "preferences.json.last-good")
            << e.path();
}

// The same killed writer, and then the file itself is ruined (cut short, overwritten, deleted): the reader
// gets the last good copy, which holds every acknowledged flush too.
TEST(PreferenceStoreTest, RuinedFileAfterAKilledWriterReadsTheLastGoodCopy) {
    TempDir dir;
    const auto file = dir / "preferences.json";
    const std::function<void()> ruin[] = {
        [&] { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); },
        [&] { WriteText(file, std::string(4096, '\0')); },
        [&] { std::filesystem::remove(file); },
    };
    for (int round = 0; round < 9; ++round) {
        const int last = KillWriterAfterFlushes(file, 4 + round * 3);
        ASSERT_GT(last, 0) << "round " << round;
        ruin[round % 3]();
        PreferenceStore store(file);
        EXPECT_TRUE(store.ReadLastGoodCopy()) << "round " << round;
        const int counter = store.GetInt("counter", -1);
        EXPECT_GE(counter, last) << "round " << round;
        EXPECT_EQ(store.GetString("payload", ""), PayloadFor(counter)) << "round " << round;
        // The next flush puts the file back.
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(PreferenceStore(file).GetInt("counter", -1), counter);
    }
    // Each ruined file that was there to keep is kept.
    EXPECT_EQ(DamagedCopies(dir.Path()).size(), 6u);
}

}  // namespace
