/*
 * A backend that opens nothing: it passes the requested size to the input as the screen size,
 * draws nothing and reports no close request, so a run has to be ended by something other than
 * PumpEvents.
 */
#include "engine/backend/headless/HeadlessPlatform.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace eng {

namespace {

class HeadlessPlatform : public Platform {
 public:
  bool Init(Runtime& runtime, const PlatformOptions& options) override {
    runtime.input().SetScreenSize(options.width, options.height);
    return true;
  }
  bool PumpEvents(Runtime&) override { return true; }
  void Render(Runtime&) override {}
  float FrameDelta() override { return 1.0f / 60.0f; }
  // The false result tells the caller that no picture was written.
  bool SaveScreenshot(const std::filesystem::path& file) override {
    Debug::LogWarning("No screenshot in a headless run: " + file.string() + " was not written");
    return false;
  }
};

}  // namespace

std::unique_ptr<Platform> MakeHeadlessPlatform() { return std::make_unique<HeadlessPlatform>(); }

}  // namespace eng
