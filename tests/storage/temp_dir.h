/*
 * Makes a folder named after the process and the running test, and deletes it on destruction. It
 * needs a running test, and two alive at once in one test would share, and clear, the same folder.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace velnora::test {

// A fresh folder for one test, removed afterwards.
class TempDir {
  public:
    TempDir() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name) {
            // Parameterised test names hold slashes, which would split the folder name.
            if (c == '/') c = '_';
        }
        path_ =
            std::filesystem::path(testing::TempDir()) / ("velnora-" + std::to_string(getpid()) + "-" + name);
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // Takes an error code because an exception leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string String() const { return path_.string(); }

  private:
    std::filesystem::path path_;
};

}  // namespace velnora::test
