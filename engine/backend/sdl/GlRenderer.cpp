#include "engine/backend/sdl/GlRenderer.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace eng {

namespace {
constexpr double kWarmUpSeconds = 0.008;
}

GlRenderer::GlRenderer(bool gles, int samples)
    : wantedSamples_(samples), scene_(gles, textures_, meshes_), ui_(gles, textures_) {}

void GlRenderer::RenderFrame(Runtime& runtime, int width, int height) {
  target_.Ensure(width, height, wantedSamples_);
  target_.BindForDrawing();
  scene_.Render(runtime, target_.width(), target_.height());
  // The first frame shows at once; the shaders the scene will need are readied in the frames
  // after it (the splash), a few milliseconds' worth each.
  if (frames_ > 0 && !warm_) warm_ = scene_.WarmUp(kWarmUpSeconds) == 0;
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
