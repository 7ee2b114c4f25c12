#pragma once
// The whole GL frame: the 3D scene through its cameras, then the UI layer, drawn into a
// multisampled target and resolved; the resolved frame is what the window shows and what
// screenshots read. Where the GL fills pixels slowly (a software rasteriser) the scene may be
// drawn into a smaller frame of its own and stretched onto the full one, smoothed with FXAA
// instead of multisampled; the UI is always drawn at the full size, so text stays sharp.
// Needs a current GL context (3.3 core or ES 3.0).
#include <memory>

#include <glm/glm.hpp>

#include "engine/backend/sdl/GlFrameTarget.h"
#include "engine/backend/sdl/GlMeshCache.h"
#include "engine/backend/sdl/GlScenePresenter.h"
#include "engine/backend/sdl/GlSceneRenderer.h"
#include "engine/backend/sdl/GlTextureCache.h"
#include "engine/backend/sdl/GlUiRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiDrawList.h"

namespace eng {

class Runtime;

struct FrameQuality {
  int samples = 4;         // multisampling of the frame the scene is drawn in (0: none)
  float sceneScale = 1.0f;  // the scene's frame against the window's, each way (0.5 .. 1)
  bool fxaa = false;        // smooth the scene's edges when it is brought onto the full frame
};

class GlRenderer {
 public:
  GlRenderer(bool gles, FrameQuality quality);
  bool ok() const { return scene_.ok() && ui_.ok() && presenter_.ok(); }
  const FrameQuality& quality() const { return quality_; }

  void RenderFrame(Runtime& runtime, int width, int height);
  void Present(int windowWidth, int windowHeight) { target_.Present(windowWidth, windowHeight); }
  // Pixels of the last frame inside rect (cut to the frame); null when nothing was drawn yet.
  std::shared_ptr<Texture> ReadPixels(glm::ivec4 rect);

  int samples() const { return separateScene() ? sceneTarget_.samples() : target_.samples(); }
  int frameWidth() const { return target_.width(); }
  int frameHeight() const { return target_.height(); }
  int drawCalls() const { return scene_.drawCalls() + uiDraws_; }
  int textureUploads() const { return textures_.uploads(); }
  // Drawn over the game's UI each frame (the frame-time display); the caller fills it.
  UiDrawList& overlay() { return overlay_; }

 private:
  bool separateScene() const { return quality_.sceneScale < 1.0f || quality_.fxaa; }
  void RenderScene(Runtime& runtime, int width, int height);

  FrameQuality quality_;
  bool drawn_ = false;
  std::uint64_t frames_ = 0;
  int uiDraws_ = 0;
  bool warm_ = false;  // every registered shader's program is built
  GlTextureCache textures_;
  GlMeshCache meshes_;
  GlFrameTarget target_;
  GlFrameTarget sceneTarget_;  // used when the scene is drawn apart
  GlSceneRenderer scene_;
  GlUiRenderer ui_;
  GlScenePresenter presenter_;
  UiDrawList uiList_;
  UiDrawList overlay_;
};

}  // namespace eng
