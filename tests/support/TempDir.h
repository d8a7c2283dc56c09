#pragma once
// A fresh folder of its own under the system's temporary directory, removed with everything in it at the end.
// CTest runs the cases of one fixture in parallel processes, and two checkouts may test at once on one
// machine, so a fixed folder name is never safe.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace MossariaTest {

class TempDir {
public:
    explicit TempDir(const std::string& prefix = "mossaria-test") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder " + pattern);
        _path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        if (!_path.empty()) std::filesystem::remove_all(_path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return _path; }
    std::string String() const { return _path.string(); }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

}  // namespace MossariaTest
