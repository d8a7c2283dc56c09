#pragma once
// A fresh folder under the system's temporary directory, removed with everything in it at the end of a test.
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace PlatformTest {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mossaria-test-XXXXXX").string();
        if (::mkdtemp(pattern.data())) _path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        if (!_path.empty()) std::filesystem::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

}  // namespace PlatformTest
