#include "engine/backend/sdl/SdlPlatform.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/backend/sdl/GlRenderer.h"
#include "engine/core/FrameStats.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderUpdateSystem.h"
#include "engine/render/ScreenCapture.h"

namespace eng {

namespace {
// Multisampling where a GPU does it for little. A software rasteriser pays for every pixel and
// every sample in fragment work (2 samples cost it 40 % of a frame): there the 3D scene is drawn
// at three quarters of the window each way and smoothed with FXAA as it is stretched, while the
// UI keeps the full resolution.
constexpr FrameQuality kGpuQuality{4, 1.0f, false};
constexpr FrameQuality kSoftwareQuality{0, 0.75f, true};
}  // namespace

bool IsSoftwareRenderer(const std::string& rendererName) {
  for (const char* soft : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer", "GDI Generic"}) {
    if (rendererName.find(soft) != std::string::npos) return true;
  }
  return false;
}

std::unique_ptr<Platform> MakeSdlPlatform() { return std::make_unique<SdlPlatform>(); }

SdlPlatform::SdlPlatform() = default;

SdlPlatform::~SdlPlatform() { Shutdown(); }

bool SdlPlatform::CreateWindowAndContext(const PlatformOptions& options, bool gles) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
  if (windowed_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (windowed_.maximized) flags |= SDL_WINDOW_MAXIMIZED;
  const glm::ivec2 at = windowed_.position.value_or(glm::ivec2(SDL_WINDOWPOS_CENTERED));
  window_ = SDL_CreateWindow(options.title.c_str(), at.x, at.y, std::max(1, windowed_.size.x), std::max(1, windowed_.size.y), flags);
  if (!window_) return false;
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
    return false;
  }
  gles_ = gles;
  return true;
}

// SDL falls back from one video driver to the next, down to ones that show nothing; the game
// would then run unseen. Unless SDL_VIDEODRIVER names one (offscreen GL for tests), only the
// session's own display is tried.
bool SdlPlatform::ChooseVideoDriver() {
  const auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  if (set("SDL_VIDEODRIVER")) return true;
  if (set("DISPLAY")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, set("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    return true;
  }
  if (set("WAYLAND_DISPLAY")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
    return true;
  }
  initError_ = "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
  return false;
}

// The asked-for placement moved onto the displays present now (their usable areas, without
// panels and docks).
WindowPlacement SdlPlatform::PlacementOnDisplays(const PlatformOptions& options) const {
  WindowPlacement wanted;
  wanted.size = {options.width, options.height};
  if (options.keepShape) wanted.size = glm::ivec2(glm::vec2(wanted.size) * DefaultWindowScale());
  wanted.position = options.position;
  wanted.fullscreen = options.fullscreen;
  wanted.maximized = options.maximized;
  std::vector<glm::ivec4> displays;
  // The offscreen driver's one display is a made-up 1024x768: its windows are not fitted.
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool unseen = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  for (int i = 0; i < SDL_GetNumVideoDisplays() && !unseen; ++i) {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0) displays.push_back({r.x, r.y, r.w, r.h});
  }
  const WindowPlacement fitted = wanted.FittedTo(displays, options.keepShape);
  if (options.position && fitted.position != options.position) {
    Debug::Log("Window: the saved place " + std::to_string(options.position->x) + "," + std::to_string(options.position->y) +
               " is off the displays; it opens at " + std::to_string(fitted.position->x) + "," +
               std::to_string(fitted.position->y));
  }
  return fitted;
}

// On X11 a window's size is in pixels, so on a high-DPI display the first window grows with the
// display's density to show the game at its usual size (Wayland scales windows itself).
float SdlPlatform::DefaultWindowScale() const {
  const char* driver = SDL_GetCurrentVideoDriver();
  float dpi = 0.0f;
  if (!driver || std::strcmp(driver, "x11") != 0 || SDL_GetDisplayDPI(0, nullptr, nullptr, &dpi) != 0) return 1.0f;
  const float scale = WindowPlacement::ScaleForDpi(dpi);
  if (scale != 1.0f) Debug::Log("Window: " + std::to_string(static_cast<int>(dpi)) + " dpi display, the window opens " + std::to_string(scale).substr(0, 3) + " times bigger");
  return scale;
}

// The windowed size and place follow the player's moves; full screen and maximized keep the
// ones the window returns to.
void SdlPlatform::TrackPlacement() {
  if (!window_) return;
  const Uint32 flags = SDL_GetWindowFlags(window_);
  windowed_.fullscreen = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  windowed_.maximized = (flags & SDL_WINDOW_MAXIMIZED) != 0;
  if (windowed_.fullscreen || windowed_.maximized || (flags & SDL_WINDOW_MINIMIZED)) return;
  glm::ivec2 pos, size;
  SDL_GetWindowPosition(window_, &pos.x, &pos.y);
  SDL_GetWindowSize(window_, &size.x, &size.y);
  windowed_.position = pos;
  windowed_.size = size;
}

bool SdlPlatform::Init(Runtime& runtime, const PlatformOptions& options) {
  runtime_ = &runtime;
  initError_.clear();
  rememberPlacement_ = false;
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (!ChooseVideoDriver()) return false;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    const char* display = std::getenv("DISPLAY");
    initError_ = std::string("the display ") + (display && *display ? std::string("'") + display + "' " : "") +
                 "cannot be reached (" + SDL_GetError() + ")";
    return false;
  }
  sdlStarted_ = true;
  windowed_ = PlacementOnDisplays(options);
  const bool esFirst = options.preferGles;
  if (!CreateWindowAndContext(options, esFirst)) {
    const std::string coreError = SDL_GetError();
    if (!CreateWindowAndContext(options, !esFirst)) {
      initError_ = "there is no OpenGL 3.3 core or ES 3.0 context (" + coreError + " / " + SDL_GetError() + ")";
      Shutdown();
      return false;
    }
  }
  rememberPlacement_ = options.rememberPlacement;
  SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  const char* rendererName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (version && std::strstr(version, "OpenGL ES")) gles_ = true;
  Debug::Log(std::string("OpenGL ") + (version ? version : "?") + " on " + (rendererName ? rendererName : "?"));
  vsync_ = SDL_GL_SetSwapInterval(1) == 0;

  FrameQuality quality = IsSoftwareRenderer(rendererName ? rendererName : "") ? kSoftwareQuality : kGpuQuality;
  renderer_ = std::make_unique<GlRenderer>(gles_, quality);
  Debug::Log("The scene is drawn at " + std::to_string(static_cast<int>(std::lround(quality.sceneScale * 100.0f))) +
             " % of the window, " + (quality.fxaa ? "smoothed with FXAA" : std::to_string(quality.samples) + "x multisampled"));
  if (!renderer_->ok()) {
    initError_ = "the renderer's shaders did not build";
    rememberPlacement_ = false;
    Shutdown();
    return false;
  }
  RenderUpdateSystem::Install(runtime);
  ScreenCapture::Of(runtime).SetGrabber([this](glm::ivec4 rect) { return Capture(rect); });
  glm::ivec2 size = drawableSize();
  runtime.input().SetScreenSize(size.x, size.y);
  lastDelta_ = SDL_GetPerformanceCounter();
  lastPresent_ = lastDelta_;
  return true;
}

// Never below 1 in either direction, even without a window, so callers can divide by it.
glm::ivec2 SdlPlatform::drawableSize() const {
  int w = 0, h = 0;
  if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
  return {std::max(1, w), std::max(1, h)};
}

// Window units and pixels differ on high-density screens. In an 800x600 window with a 1600x1200
// drawable, a click at (100, 50) is scaled by 2 and flipped to (200, 1100).
glm::vec2 SdlPlatform::ToPixels(float windowX, float windowY) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  const glm::ivec2 d = drawableSize();
  const float sx = static_cast<float>(d.x) / std::max(1, ww), sy = static_cast<float>(d.y) / std::max(1, wh);
  // SDL counts from the top; the game from the bottom.
  return {windowX * sx, static_cast<float>(d.y) - windowY * sy};
}

void SdlPlatform::ToggleFullscreen() {
  if (!window_) return;
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    Debug::LogWarning(std::string("Window: full screen cannot change: ") + SDL_GetError());
    return;
  }
  Debug::Log(full ? "Window: full screen off" : "Window: full screen on");
}

namespace {
// Returns false and leaves out untouched for keys the game does not use, so callers must test the
// result first.
bool GameKey(SDL_Keycode code, Key& out) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      out = Key::Escape;
      return true;
    case SDLK_F11:
      out = Key::F11;
      return true;
    case SDLK_SPACE:
      out = Key::Space;
      return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      out = Key::Enter;
      return true;
    default:
      return false;
  }
}
}  // namespace

bool SdlPlatform::PumpEvents(Runtime& runtime) {
  if (!window_) return false;
  Input& input = runtime.input();
  bool open = true;
  const glm::ivec2 size = drawableSize();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_MAXIMIZED || e.window.event == SDL_WINDOWEVENT_RESTORED) {
          TrackPlacement();
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        // Touches arrive as finger events; SDL's mouse copies of them are skipped.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
          input.FeedPointerDown(ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
          input.FeedPointerUp(ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
        }
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) {
          input.FeedPointerMove(ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        }
        break;
      case SDL_FINGERDOWN:
        // The game has one pointer: the first finger down drives it until it lifts.
        if (e.tfinger.touchId != SDL_MOUSE_TOUCHID && !fingerDown_) {
          fingerDown_ = true;
          activeFinger_ = static_cast<long long>(e.tfinger.fingerId);
          input.FeedPointerDown({e.tfinger.x * size.x, (1.0f - e.tfinger.y) * size.y});
        }
        break;
      case SDL_FINGERMOTION:
        if (fingerDown_ && static_cast<long long>(e.tfinger.fingerId) == activeFinger_ && e.tfinger.touchId != SDL_MOUSE_TOUCHID) {
          input.FeedPointerMove({e.tfinger.x * size.x, (1.0f - e.tfinger.y) * size.y});
        }
        break;
      case SDL_FINGERUP:
        if (fingerDown_ && static_cast<long long>(e.tfinger.fingerId) == activeFinger_ && e.tfinger.touchId != SDL_MOUSE_TOUCHID) {
          fingerDown_ = false;
          input.FeedPointerUp({e.tfinger.x * size.x, (1.0f - e.tfinger.y) * size.y});
        }
        break;
      case SDL_KEYDOWN: {
        Key key;
        // F3 is the window's own: it shows or hides the frame times.
        if (!e.key.repeat && e.key.keysym.sym == SDLK_F3) overlay_.Toggle();
        if (!e.key.repeat && GameKey(e.key.keysym.sym, key)) {
          if (key == Key::F11) ToggleFullscreen();
          input.FeedKeyDown(key);
        }
        break;
      }
      case SDL_KEYUP: {
        Key key;
        if (GameKey(e.key.keysym.sym, key)) input.FeedKeyUp(key);
        break;
      }
      default:
        break;
    }
  }
  const glm::ivec2 now = drawableSize();
  input.SetScreenSize(now.x, now.y);
  return open;
}

void SdlPlatform::Render(Runtime& runtime) {
  if (!window_ || !renderer_) return;
  const glm::ivec2 size = drawableSize();
  FrameStats& stats = FrameStats::Of(runtime);
  overlay_.Update(stats, static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency());
  renderer_->overlay().Clear();
  overlay_.AppendTo(renderer_->overlay(), size.x, size.y);
  renderer_->RenderFrame(runtime, size.x, size.y);
  renderer_->Present(size.x, size.y);
  SDL_GL_SwapWindow(window_);
  const int uploads = renderer_->textureUploads();
  const double paced = PaceFrame(runtime.time().targetFrameRate);
  stats.AddRenderCounts(renderer_->drawCalls(), uploads - uploadsSeen_, paced);
  uploadsSeen_ = uploads;
}

// Vsync may be refused or ignored (virtual displays); then the loop sleeps to its target rate.
double SdlPlatform::PaceFrame(int targetFps) {
  const std::uint64_t freq = SDL_GetPerformanceFrequency();
  const std::uint64_t before = SDL_GetPerformanceCounter();
  if (targetFps > 0) {
    const double target = 1.0 / targetFps;
    double elapsed = static_cast<double>(before - lastPresent_) / freq;
    if (elapsed < target - 0.001) SDL_Delay(static_cast<Uint32>((target - elapsed) * 1000.0));
  }
  lastPresent_ = SDL_GetPerformanceCounter();
  return static_cast<double>(lastPresent_ - before) / freq;
}

float SdlPlatform::FrameDelta() {
  const std::uint64_t now = SDL_GetPerformanceCounter();
  const double dt = static_cast<double>(now - lastDelta_) / SDL_GetPerformanceFrequency();
  lastDelta_ = now;
  // A stall (window dragged, debugger) must not throw the game a huge step.
  return static_cast<float>(std::clamp(dt, 0.0, 0.1));
}

std::shared_ptr<Texture> SdlPlatform::Capture(glm::ivec4 rect) {
  if (!renderer_) return nullptr;
  return renderer_->ReadPixels(rect);
}

bool SdlPlatform::SaveScreenshot(const std::filesystem::path& file, glm::ivec4 rect) {
  auto picture = Capture(rect);
  if (!picture) {
    Debug::LogWarning("No frame to save as " + file.string());
    return false;
  }
  return ImageFile::WritePng(*picture, file, true);
}

bool SdlPlatform::SaveScreenshot(const std::filesystem::path& file) {
  if (!renderer_) return false;
  // The size comes from the renderer's frame, not from the window, which may have been resized
  // since.
  return SaveScreenshot(file, {0, 0, renderer_->frameWidth(), renderer_->frameHeight()});
}

void SdlPlatform::Shutdown() {
  if (runtime_) {
    if (auto* capture = runtime_->FindSingleton<ScreenCapture>()) capture->SetGrabber(nullptr);
  }
  if (window_ && rememberPlacement_ && runtime_) {
    TrackPlacement();
    windowed_.Save(runtime_->prefs());
  }
  rememberPlacement_ = false;
  if (window_ && context_) SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
  renderer_.reset();
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  context_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  sdlStarted_ = false;
}

}  // namespace eng
