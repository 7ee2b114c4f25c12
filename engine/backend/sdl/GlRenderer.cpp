#include "engine/backend/sdl/GlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"

namespace eng {

namespace {
constexpr double kWarmUpSeconds = 0.008;
}

GlRenderer::GlRenderer(bool gles, FrameQuality quality)
    : quality_(quality), scene_(gles, textures_, meshes_), ui_(gles, textures_), presenter_(gles) {
  quality_.sceneScale = std::clamp(quality_.sceneScale, 0.5f, 1.0f);
}

void GlRenderer::RenderScene(Runtime& runtime, int width, int height) {
  scene_.Render(runtime, width, height);
  // The first frame shows at once; the shaders the scene will need are readied in the frames
  // after it (the splash), a few milliseconds' worth each.
  if (frames_ > 0 && !warm_) warm_ = scene_.WarmUp(kWarmUpSeconds) == 0;
}

void GlRenderer::RenderFrame(Runtime& runtime, int width, int height) {
  if (separateScene()) {
    const int sw = std::max(1, static_cast<int>(std::lround(static_cast<float>(width) * quality_.sceneScale)));
    const int sh = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) * quality_.sceneScale)));
    sceneTarget_.Ensure(sw, sh, quality_.samples);
    sceneTarget_.BindForDrawing();
    RenderScene(runtime, sceneTarget_.width(), sceneTarget_.height());
    sceneTarget_.Resolve();
    target_.Ensure(width, height, 0);
    target_.BindForDrawing();
    presenter_.Draw(sceneTarget_.colorTexture(), sceneTarget_.width(), sceneTarget_.height(), target_.width(),
                    target_.height(), quality_.fxaa && sceneTarget_.samples() == 0);
  } else {
    target_.Ensure(width, height, quality_.samples);
    target_.BindForDrawing();
    RenderScene(runtime, target_.width(), target_.height());
  }
  uiList_.Clear();
  if (auto* source = runtime.world().FindSystem<UiDrawSource>()) source->CollectDrawList(uiList_);
  ui_.Render(uiList_, target_.width(), target_.height());
  uiDraws_ = ui_.drawCalls();  // the game's own; the overlay is not counted
  if (!overlay_.batches.empty()) ui_.Render(overlay_, target_.width(), target_.height());
  target_.Resolve();
  drawn_ = true;
  // Freed meshes and textures give their GL copies back now and then.
  if (++frames_ % 120 == 0) {
    textures_.Sweep();
    meshes_.Sweep();
  }
}

std::shared_ptr<Texture> GlRenderer::ReadPixels(glm::ivec4 rect) {
  if (!drawn_) return nullptr;
  // The rect is x, y, width, height, counted from the bottom left. A rect of (-10, 0, 20, 5) is
  // cut to x 0..10 and gives a 10x5 texture.
  const int x0 = std::clamp(rect.x, 0, target_.width()), y0 = std::clamp(rect.y, 0, target_.height());
  const int x1 = std::clamp(rect.x + rect.z, 0, target_.width()), y1 = std::clamp(rect.y + rect.w, 0, target_.height());
  if (x1 <= x0 || y1 <= y0) return nullptr;
  auto out = std::make_shared<Texture>(x1 - x0, y1 - y0);
  target_.BindForReading();
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(x0, y0, x1 - x0, y1 - y0, GL_RGBA, GL_UNSIGNED_BYTE, out->data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  out->MarkChanged();
  return out;
}

}  // namespace eng
