// The desktop's folders for the profile and the pictures, from the XDG variables and user-dirs.dirs.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "engine/platform/PlatformPaths.h"
#include "tests/support/TempDir.h"

using namespace Engine;
using MossariaTest::TempDir;

namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
public:
    // A null value unsets the variable for the test, so a case can run without one that the
    // desktop session has set.
    ScopedEnv(std::initializer_list<std::pair<const char*, const char*>> vars) {
        for (const auto& [name, value] : vars) {
            const char* old = std::getenv(name);
            // The old value is copied into a string because a later setenv may invalidate the
            // pointer from getenv. nullopt marks a variable that was not set, so that the
            // destructor unsets it again and does not leave it empty.
            _saved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
            value ? ::setenv(name, value, 1) : ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        for (const auto& [name, value] : _saved)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

TEST(PlatformPathsTest, ProfileFollowsXdgDataHome) {
    {
        ScopedEnv env{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/kid"}};
        EXPECT_EQ(PlatformPaths::DefaultProfileDir(), "/data/mossaria");
    }
    {
        // A relative XDG_DATA_HOME is passed over: the result is built from HOME and .local/share,
        // with no trace of "relative/ignored".
        ScopedEnv env{{"XDG_DATA_HOME", "relative/ignored"}, {"HOME", "/home/kid"}};
        EXPECT_EQ(PlatformPaths::DefaultProfileDir(), "/home/kid/.local/share/mossaria");
    }
}

TEST(PlatformPathsTest, PicturesFollowUserDirs) {
    TempDir dir;
    const std::string config = dir.Path().string();
    const struct {
        const char* line;
        std::string expected;
    } cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"", "/home/kid/Bilder"},
        {"XDG_PICTURES_DIR=\"/media/photos\"", "/media/photos"},
        {"XDG_PICTURES_DIR=\"$HOME/\"", "/home/kid/Pictures"},  // disabled: the usual folder
        {"# nothing here", "/home/kid/Pictures"},
    };
    for (const auto& c : cases) {
        // The unnamed stream closes at the end of this statement, so the whole text is on disk
        // before the lookup. Each pass replaces the previous case's file.
        std::ofstream(dir / "user-dirs.dirs") << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n" << c.line << "\n";
        // XDG_PICTURES_DIR is unset here because it would win over the file, as the last check
        // shows.
        ScopedEnv env{
            {"XDG_PICTURES_DIR", nullptr}, {"XDG_CONFIG_HOME", config.c_str()}, {"HOME", "/home/kid"}};
        EXPECT_EQ(PlatformPaths::DefaultGalleryDir(), c.expected) << c.line;
    }
    ScopedEnv env{{"XDG_PICTURES_DIR", "/override"}, {"XDG_CONFIG_HOME", config.c_str()}};
    EXPECT_EQ(PlatformPaths::DefaultGalleryDir(), "/override");
}

}  // namespace
