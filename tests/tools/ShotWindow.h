// What the developer picture tools (*_shots) share: opening the game's SDL window on a runtime,
// stepping frames at 1/60 s and saving the window's picture with a "wrote ..." line.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/backend/sdl/SdlFont.h"
#include "engine/backend/sdl/SdlPlatform.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderUpdateSystem.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/UiSystem.h"

namespace shots {

// What is installed beside the window: nothing more (a bare stage), the UI with the window's
// font, or the UI, the font and the render updates the game's screens run on.
enum class Extras { None, Ui, UiAndRender };

// The SDL window of the default size (540 x 960) on `rt`; null when it cannot be opened.
inline std::unique_ptr<eng::Platform> OpenWindow(eng::Runtime& rt, Extras extras = Extras::None) {
  auto platform = eng::MakeSdlPlatform();
  eng::PlatformOptions options;
  if (!platform->Init(rt, options)) return nullptr;
  if (extras != Extras::None) eng::UiSystem::Install(rt);
  if (extras == Extras::UiAndRender) eng::RenderUpdateSystem::Install(rt);
  if (extras != Extras::None) {
    if (auto font = eng::SdlFont::Create()) eng::Fonts::Set(font);
  }
  return platform;
}

// `n` frames of 1/60 s, each drawn unless `draw` is false.
inline void StepFrames(eng::Runtime& rt, eng::Platform& platform, int n, bool draw = true) {
  for (int i = 0; i < n; ++i) {
    platform.PumpEvents(rt);
    rt.Frame(1.0f / 60.0f);
    if (draw) platform.Render(rt);
  }
}

// Saves the window's picture to `file` and says so on stdout; a failure is told on `failTo`.
inline bool WriteShot(eng::Platform& platform, const std::filesystem::path& file, std::FILE* failTo = stdout) {
  const bool ok = platform.SaveScreenshot(file);
  std::fprintf(ok ? stdout : failTo, "%s %s\n", ok ? "wrote" : "could not write", file.string().c_str());
  return ok;
}

// Steps the game in the window and saves pictures named into `out`.
struct Shooter {
  eng::Runtime& rt;
  eng::Platform& platform;
  std::filesystem::path out;
  // Frames are drawn unless a tool lets the game run ahead between pictures.
  bool draw = true;

  void Frames(int n) { StepFrames(rt, platform, n, draw); }
  // Frames until `done` holds, at most `maxFrames`, with `each` before every frame; whether
  // `done` came to hold.
  bool Until(const std::function<bool()>& done, int maxFrames, const std::function<void()>& each = {}) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      if (each) each();
      Frames(1);
    }
    return done();
  }
  // OUT/NAME.png
  void Save(const std::string& name) { WriteShot(platform, out / (name + ".png")); }
};

}  // namespace shots
