#pragma once
// Draws the UI layer's batches (textured, coloured triangles in screen pixels) over the scene,
// in order, each clipped to its rectangle.
#include <vector>

#include "engine/backend/sdl/GlProgram.h"
#include "engine/backend/sdl/GlTextureCache.h"
#include "engine/ui/UiDrawList.h"

namespace eng {

class GlUiRenderer {
 public:
  GlUiRenderer(bool gles, GlTextureCache& textures);
  ~GlUiRenderer();
  GlUiRenderer(const GlUiRenderer&) = delete;
  GlUiRenderer& operator=(const GlUiRenderer&) = delete;

  bool ok() const { return program_.valid(); }
  void Render(const UiDrawList& list, int width, int height);
  int drawCalls() const { return drawCalls_; }

 private:
  GlTextureCache& textures_;
  GlProgram program_;
  GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
  std::vector<UiVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  int drawCalls_ = 0;
};

}  // namespace eng
