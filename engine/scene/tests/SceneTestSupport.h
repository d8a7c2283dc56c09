/*
 * Points the engine's assets folder at test files for as long as an object lives. Both classes
 * remember the folder that was current, switch to their own and put the old one back when
 * destroyed. The setting is shared, so overlapping objects must end in the reverse order of their
 * creation, as locals and members do.
 */
#pragma once
// A throw-away assets folder for scene tests, made current for the test's length.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/core/AssetPaths.h"

namespace SceneTest {

class TempAssets {
public:
    explicit TempAssets(const std::map<std::string, std::string>& files)
        : _previous(Engine::AssetPaths::AssetsDir()) {
        // The process id separates test programs running at once, the counter separates folders
        // within one.
        static int counter = 0;
        _dir = std::filesystem::temp_directory_path() /
               ("mossaria-scene-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        for (auto& [path, text] : files) {
            std::filesystem::create_directories((_dir / path).parent_path());
            std::ofstream(_dir / path, std::ios::binary) << text;
        }
        // With no files the loop creates nothing, so the folder is made here.
        std::filesystem::create_directories(_dir);
        Engine::AssetPaths::SetAssetsDir(_dir);
    }
    ~TempAssets() {
        Engine::AssetPaths::SetAssetsDir(_previous);
        // The error code form reports file system failures without throwing, which would end the
        // program in a destructor.
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }
    const std::filesystem::path& Dir() const { return _dir; }

private:
    std::filesystem::path _previous, _dir;
};

/// The hand-written test data under engine/scene/tests/data, made current for the test's length.
class TestDataAssets {
public:
    TestDataAssets() : _previous(Engine::AssetPaths::AssetsDir()) {
        Engine::AssetPaths::SetAssetsDir(std::filesystem::path(MOSSARIA_SOURCE_DIR) /
                                         "engine/scene/tests/data");
    }
    ~TestDataAssets() { Engine::AssetPaths::SetAssetsDir(_previous); }

private:
    std::filesystem::path _previous;
};

}  // namespace SceneTest
