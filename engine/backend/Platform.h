#pragma once
// What the frame loop needs of a backend: the real window (SDL + GL + audio device) or the
// headless one (no window, no GL, no audio device) that tests, bots and CI use.
#include <filesystem>
#include <memory>
#include <string>

namespace eng {

class Runtime;

struct PlatformOptions {
  int width = 540;
  int height = 960;
  std::string title = "Game";  // the window's caption, set by the application
  bool fullscreen = false;
  // Ask for an OpenGL ES 3.0 context first (the phone's flavour, to check the shaders against
  // GLSL ES); desktop GL 3.3 core first otherwise. Either falls back to the other.
  bool preferGles = false;
};

class Platform {
 public:
  virtual ~Platform() = default;
  // Opens the window / devices. False (after a log line) when that is impossible.
  virtual bool Init(Runtime& runtime, const PlatformOptions& options) = 0;
  // Reads window events into the runtime's input. False when the player closed the window.
  virtual bool PumpEvents(Runtime& runtime) = 0;
  // Draws the current frame of the runtime's scenes and shows it.
  virtual void Render(Runtime& runtime) = 0;
  // Length of the frame that just ended, in seconds: real time in the window, a fixed 1/60 s
  // in headless and scripted runs.
  virtual float FrameDelta() = 0;
  // Writes the last drawn frame as PNG. False when nothing could be written.
  virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
  virtual void Shutdown() {}
};

}  // namespace eng
