// The gallery: permission states, hostile album and file names, never overwriting, answers later.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "engine/platform/Gallery.h"
#include "tests/support/TempDir.h"

using namespace Engine;
using MossariaTest::TempDir;

namespace {

// These tests drive a Gallery with tiny byte strings that carry the PNG signature followed by a
// marker byte, so a file read back from disk tells which picture it holds. Save starts one
// request, checks that no answer came inside the call, then pumps the MainThreadQueue to receive
// it. Each test builds its own queue and gallery, and those that write do so below a fresh
// temporary folder. Together they cover the permission states, the cleaning of names, clashing
// names, failures, and saves made from several threads at once.
std::vector<std::uint8_t> Png(char marker) {
    std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    b.push_back(static_cast<std::uint8_t>(marker));
    return b;
}

// Binary mode keeps the bytes exact. A file that can't be opened gives an empty string, so check
// the save succeeded before calling back() on the result.
std::string Contents(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Saved {
    bool answered = false;
    bool ok = false;
    std::string path;
};

Saved Save(Gallery& g, MainThreadQueue& q, std::vector<std::uint8_t> png, const std::string& album,
           const std::string& file) {
    Saved s;
    // The callback writes into the local s by reference, which holds only because the pump below
    // runs it before Save returns.
    g.SaveImageToGallery(std::move(png), album, file, [&](bool ok, std::string path) {
        s.answered = true;
        s.ok = ok;
        s.path = std::move(path);
    });
    EXPECT_FALSE(s.answered) << "the answer came inside the call";
    q.Pump();
    EXPECT_TRUE(s.answered);
    return s;
}

TEST(GalleryTest, PermissionIsGrantedUnlessATestMakesItAsk) {
    MainThreadQueue q;
    Gallery g(q, "");
    EXPECT_EQ(g.CheckPermission(GalleryAccess::Write, GalleryMedia::Image), GalleryPermission::Granted);
    for (const auto answer : {GalleryPermission::Granted, GalleryPermission::Denied}) {
        // Starting a new prompt puts the state back to ShouldAsk, even after the previous round
        // was granted. The given answer shows up only once RequestPermission has been answered
        // through the queue.
        g.SimulatePermissionPrompt(answer);
        EXPECT_EQ(g.CheckPermission(GalleryAccess::Write, GalleryMedia::Image), GalleryPermission::ShouldAsk);
        std::optional<GalleryPermission> got;
        g.RequestPermission(GalleryAccess::Write, GalleryMedia::Image, [&](GalleryPermission p) { got = p; });
        EXPECT_FALSE(got);
        q.Pump();
        EXPECT_EQ(got, answer);
        EXPECT_EQ(g.CheckPermission(GalleryAccess::Write, GalleryMedia::Image), answer);
    }
}

// For "../../etc/passwd" the expected "_._etc_passwd" is what remains when slashes become
// underscores, each double dot shrinks to one and the leading dot goes. A name with nothing left
// gives the fallback. Control characters and invalid bytes turn into one underscore each, and a
// name cut at the limit loses a two-byte "é" whole.
TEST(GalleryTest, HostileNamesAreCleaned) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"Mossaria_2024-05-01_14-03-59", "Mossaria_2024-05-01_14-03-59"},
        {"Mossaria", "Mossaria"},
        {"Niños del mar", "Niños del mar"},
        {"../../etc/passwd", "_._etc_passwd"},
        {"..", "fallback"},
        {"...", "fallback"},
        {"a..b", "a.b"},
        {".hidden", "hidden"},
        {"trailing. ", "trailing"},
        {"a/b\\c", "a_b_c"},
        {"bell\a\ttab\nnewline\x7f", "bell__tab_newline_"},
        {"c1\xc2\x85", "c1_"},               // NEL, a C1 control
        {"bad\xff\xfeutf8", "bad__utf8"},    // invalid bytes
        {"overlong\xc0\xaf", "overlong__"},  // an overlong '/'
        {"", "fallback"},
        {std::string(300, 'a'), std::string(Gallery::kMaxNameBytes, 'a')},
        {std::string(119, 'a') + "é", std::string(119, 'a')},  // never half a character
    };
    for (const auto& c : cases) {
        const std::string cleaned = Gallery::CleanName(c.in, "fallback");
        EXPECT_EQ(cleaned, c.out) << c.in;
        EXPECT_LE(cleaned.size(), Gallery::kMaxNameBytes);
        EXPECT_EQ(cleaned.find('/'), std::string::npos);
        EXPECT_EQ(cleaned.find(".."), std::string::npos);
    }
}

TEST(GalleryTest, SavesIntoTheAlbumAndNeverOverwrites) {
    MainThreadQueue q;
    TempDir dir;
    Gallery g(q, dir / "Pictures");
    const auto first = Save(g, q, Png('1'), "Mossaria", "Mossaria_2024-05-01_14-03-59.png");
    ASSERT_TRUE(first.ok);
    EXPECT_EQ(first.path, (dir / "Pictures" / "Mossaria" / "Mossaria_2024-05-01_14-03-59.png").string());
    // The same name without its extension must still clash with the first picture. That shows
    // ".png" is added when absent, and that the number goes before it.
    const auto second = Save(g, q, Png('2'), "Mossaria", "Mossaria_2024-05-01_14-03-59");
    ASSERT_TRUE(second.ok);
    EXPECT_EQ(second.path, (dir / "Pictures" / "Mossaria" / "Mossaria_2024-05-01_14-03-59 (2).png").string());
    EXPECT_EQ(Contents(first.path).back(), '1');
    EXPECT_EQ(Contents(second.path).back(), '2');

    // Hostile names stay inside the gallery folder.
    const auto hostile = Save(g, q, Png('3'), "../../outside", "../../../evil.png");
    ASSERT_TRUE(hostile.ok);
    // The whole hostile album becomes one folder name, so the picture lies exactly two levels
    // below the gallery folder.
    EXPECT_EQ(std::filesystem::path(hostile.path).parent_path().parent_path(), dir / "Pictures");
    EXPECT_FALSE(std::filesystem::exists(dir / "evil.png"));

    // No temporary file is left behind.
    int files = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir / "Pictures"))
        files += e.is_regular_file();
    EXPECT_EQ(files, 3);
}

TEST(GalleryTest, FailuresAreReportedNotHidden) {
    MainThreadQueue q;
    TempDir dir;
    Gallery g(q, dir / "Pictures");
    EXPECT_FALSE(Save(g, q, {'n', 'o', 't'}, "Mossaria", "x.png").ok);  // not a PNG
    // This works only if the rejected save above created no folder, since a file can't be opened
    // over a directory.
    std::ofstream(dir / "Pictures") << "a file where the folder should be";
    const auto blocked = Save(g, q, Png('1'), "Mossaria", "x.png");
    EXPECT_FALSE(blocked.ok);
    EXPECT_TRUE(blocked.path.empty());
    // Clears the obstacle, so the last refusal can come only from the permission, which nobody has
    // requested yet.
    std::filesystem::remove(dir / "Pictures");
    g.SimulatePermissionPrompt(GalleryPermission::Denied);
    EXPECT_FALSE(Save(g, q, Png('1'), "Mossaria", "x.png").ok);  // not yet granted
}

TEST(GalleryTest, SavesFromSeveralThreadsAtOnceKeepEveryPictureWhole) {
    // Photos are written off the main thread, and two taken close together are written at the same time.
    MainThreadQueue q;
    TempDir dir;
    Gallery g(q, dir / "Pictures");
    constexpr int kThreads = 6, kEach = 3;
    std::atomic<int> failed{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                // Big enough that writes interleave; every byte after the signature names its picture.
                std::vector<std::uint8_t> png = Png(static_cast<char>('A' + t * kEach + i));
                // Markers run from 'A' to 'A' + 17, one for each of the 18 pictures, and the
                // resize repeats the marker up to 256 KiB.
                png.resize(256 * 1024, png.back());
                g.SaveImageToGallery(std::move(png), "Mossaria", "Mossaria_2024-05-01_14-03-59.png",
                                     [&](bool ok, std::string) { failed += !ok; });
            }
        });
    for (auto& t : threads)
        t.join();
    // Pumping after the joins finds every answer already queued: 6 threads times 3 saves gives 18
    // callbacks.
    EXPECT_EQ(q.Pump(), kThreads * kEach);
    EXPECT_EQ(failed, 0);
    std::set<char> markers;
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir / "Pictures" / "Mossaria")) {
        ++files;
        const std::string bytes = Contents(e.path());
        ASSERT_EQ(bytes.size(), 256u * 1024) << e.path();
        // Byte 8 is the first after the eight-byte signature. Any different byte behind it would
        // have come from another picture.
        EXPECT_EQ(bytes.find_first_not_of(bytes[8], 8), std::string::npos)
            << e.path() << " mixes two pictures";
        markers.insert(bytes[8]);
    }
    EXPECT_EQ(files, kThreads * kEach);  // one name each, no temporary file left
    // Eighteen distinct markers prove that no picture was lost or stored twice.
    EXPECT_EQ(markers.size(), static_cast<std::size_t>(kThreads * kEach));
}

}  // namespace
