/*
 * Gives a test a folder of its own, emptied on construction and deleted on destruction, and
 * settings that keep the runtime's log off stderr.
 */
#pragma once
// Shared pieces of the services tests: a scratch data folder and quiet runtime settings.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/core/Runtime.h"

class ScratchDir {
 public:
  ScratchDir() {
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id separates tests running in parallel; the counter separates two folders within
    // one test.
    std::string name = std::string("services_") + (info ? info->name() : "case") + "_" +
                       std::to_string(getpid()) + "_" + std::to_string(counter++);
    // Parameterized test names contain '/', which would otherwise nest folders.
    for (auto& c : name) {
      if (c == '/') c = '_';
    }
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    // The error_code overload keeps a failed delete from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline eng::RuntimeSettings QuietSettings(const std::filesystem::path& dataDir = {}, std::string channel = "desktop") {
  eng::RuntimeSettings s;
  s.dataDir = dataDir;
  s.channel = std::move(channel);
  s.logToStderr = false;
  return s;
}
