#pragma once
// What the frame loop needs of a backend: the real window (SDL + GL + audio device) or the
// headless one (no window, no GL, no audio device) that tests, bots and CI use.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace eng {

class Runtime;

struct PlatformOptions {
  int width = 540;
  int height = 960;
  std::string title = "Game";  // the window's caption, set by the application
  bool fullscreen = false;
  bool maximized = false;
  // The window's top-left corner in desktop coordinates; centred when unset. Either way the
  // window is fitted to the displays present, so it never opens off screen.
  std::optional<glm::ivec2> position;
  // The size above is the default portrait window (it keeps its shape when a small screen
  // makes it shrink) rather than one the player chose (clamped side by side).
  bool keepShape = true;
  // The window's size, place and full-screen state go into the preferences store when it
  // closes (eng::WindowPlacement), for the next run to open the same way.
  bool rememberPlacement = false;
  // Ask for an OpenGL ES 3.0 context first (the phone's flavour, to check the shaders against
  // GLSL ES); desktop GL 3.3 core first otherwise. Either falls back to the other.
  bool preferGles = false;
};

class Platform {
 public:
  virtual ~Platform() = default;
  // Opens the window / devices. False when that is impossible; initError() then says why.
  virtual bool Init(Runtime& runtime, const PlatformOptions& options) = 0;
  // Why Init failed, as one clause ("there is no display ..."); empty after a good Init.
  virtual std::string initError() const { return {}; }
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
