// The saved game's JSON reader over the public JSONTestSuite corpus (kept beside the repository, in
// ../shared/testdata): what must be refused is refused, what must be read is read, nothing else crashes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/progress/CloudSaveFormat.h"

using namespace Quillfin::Cloud;
namespace fs = std::filesystem;

TEST(CloudSaveJsonTestSuite, MustFilesAreRefusedOrReadAndTheRestDoNotCrash) {
    const fs::path dir =
        fs::path(MOSSARIA_SOURCE_DIR) / ".." / "shared" / "testdata" / "JSONTestSuite" / "test_parsing";
    if (!fs::is_directory(dir)) GTEST_SKIP() << "JSONTestSuite corpus not found at " << dir.string();
    int accepted = 0, rejected = 0, either = 0;
    for (const auto& file : fs::directory_iterator(dir)) {
        if (file.path().extension() != ".json") continue;
        std::ifstream in(file.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const CloudSaveContent content = CloudSaveFormat::Read(bytes.str());
        const std::string name = file.path().filename().string();
        const bool isJson = content.status != CloudSaveStatus::Damaged;
        if (name.starts_with("y_")) {
            EXPECT_TRUE(isJson) << name << ": " << content.error;
            ++accepted;
        } else if (name.starts_with("n_")) {
            EXPECT_FALSE(isJson) << name;
            ++rejected;
        } else {
            ++either;  // "i_": either answer is right, as long as it is an answer
        }
    }
    EXPECT_GT(accepted, 0);
    EXPECT_GT(rejected, 0);
    std::printf("JSONTestSuite: %d y_, %d n_, %d i_ files read\n", accepted, rejected, either);
}
