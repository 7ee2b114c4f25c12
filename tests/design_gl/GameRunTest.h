#pragma once
// A whole game run for the design tests: its own scratch data folder (gone again after the test),
// a fixed seed, the UI, render and silent audio systems, and with a window the real GL window
// (skipped where this machine has no GL).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderUpdateSystem.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine_gl/GlWindowFixture.h"

template <class TestBase>
class GameRunTest : public TestBase {
 protected:
  GameRunTest(const std::string& folder, bool window)
      : data(std::filesystem::temp_directory_path() / (folder + std::to_string(::getpid()))),
        rt(Settings(data, window)),
        window_(window) {}
  ~GameRunTest() override {
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
  }

  void SetUp() override {
    if (window_ && !gltest::OpenWindow(rt, platform, eng::PlatformOptions{}.width, eng::PlatformOptions{}.height)) GTEST_SKIP() << "no OpenGL here";
    eng::UiSystem::Install(rt);
    eng::RenderUpdateSystem::Install(rt);
    eng::AudioSystem::Install(rt, std::make_unique<eng::HeadlessAudioDevice>());
  }
  void TearDown() override {
    eng::AudioSystem::Uninstall(rt);
    if (window_) platform.Shutdown();
  }

  std::filesystem::path data;
  eng::Runtime rt;
  eng::SdlPlatform platform;

 private:
  static eng::RuntimeSettings Settings(const std::filesystem::path& dir, bool window) {
    std::filesystem::remove_all(dir);
    eng::RuntimeSettings s;
    s.logToStderr = false;
    if (window) s.headless = false;
    s.dataDir = dir.string();
    s.seed = 7;
    return s;
  }

  bool window_;
};
