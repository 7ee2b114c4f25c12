#pragma once
// The real window: SDL2 with an OpenGL 3.3 core context (or ES 3.0 where that is what the
// device offers) loaded through libepoxy, pointer and key input, frame pacing, and the GL
// renderer with screenshots.
#include <filesystem>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/backend/Platform.h"
#include "engine/backend/sdl/StatsOverlay.h"
#include "engine/core/WindowPlacement.h"
#include "engine/render/Texture.h"

struct SDL_Window;

namespace eng {

std::unique_ptr<Platform> MakeSdlPlatform();
// A GL_RENDERER name of a rasteriser that runs on the CPU (Mesa's llvmpipe and the like).
bool IsSoftwareRenderer(const std::string& rendererName);

class GlRenderer;

class SdlPlatform : public Platform {
 public:
  SdlPlatform();
  ~SdlPlatform() override;

  bool Init(Runtime& runtime, const PlatformOptions& options) override;
  std::string initError() const override { return initError_; }
  bool PumpEvents(Runtime& runtime) override;
  void Render(Runtime& runtime) override;
  float FrameDelta() override;
  bool SaveScreenshot(const std::filesystem::path& file) override;
  void Shutdown() override;

  // A rectangle of the last frame (pixels, origin bottom-left) as PNG / as a picture.
  bool SaveScreenshot(const std::filesystem::path& file, glm::ivec4 rect);
  std::shared_ptr<Texture> Capture(glm::ivec4 rect);
  void ToggleFullscreen();
  glm::ivec2 drawableSize() const;
  bool gles() const { return gles_; }
  GlRenderer* renderer() { return renderer_.get(); }

 private:
  bool ChooseVideoDriver();
  WindowPlacement PlacementOnDisplays(const PlatformOptions& options) const;
  void TrackPlacement();
  float DefaultWindowScale() const;
  bool CreateWindowAndContext(const PlatformOptions& options, bool gles);
  glm::vec2 ToPixels(float windowX, float windowY) const;
  // Waits out the rest of the frame at the target rate; answers the seconds waited.
  double PaceFrame(int targetFps);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<GlRenderer> renderer_;
  Runtime* runtime_ = nullptr;
  bool gles_ = false;
  bool vsync_ = false;
  bool sdlStarted_ = false;
  long long activeFinger_ = -1;
  bool fingerDown_ = false;
  std::uint64_t lastDelta_ = 0;
  std::uint64_t lastPresent_ = 0;
  int uploadsSeen_ = 0;
  StatsOverlay overlay_;
  std::string initError_;
  WindowPlacement windowed_;  // where the window is, or returns to from full screen
  bool rememberPlacement_ = false;
};

}  // namespace eng
