#pragma once
// Brings the 3D scene, drawn into a frame of its own (smaller than the window where the GL is
// slow at filling pixels), onto the full-size frame the UI is then drawn over: stretched with
// bilinear filtering, and smoothed on its edges with FXAA (fast approximate antialiasing: the
// luma of a pixel's neighbours finds an edge, which is blended along its direction) where the
// frame has no multisampling. One full-screen triangle.
#include <epoxy/gl.h>

#include "engine/backend/sdl/GlProgram.h"

namespace eng {

class GlScenePresenter {
 public:
  explicit GlScenePresenter(bool gles);
  ~GlScenePresenter();
  GlScenePresenter(const GlScenePresenter&) = delete;
  GlScenePresenter& operator=(const GlScenePresenter&) = delete;

  bool ok() const { return program_.valid(); }
  // Draws `scene` (sceneWidth x sceneHeight) over the whole of the bound framebuffer's
  // width x height; `smooth` runs the FXAA.
  void Draw(GLuint scene, int sceneWidth, int sceneHeight, int width, int height, bool smooth);

 private:
  GlProgram program_;
  GLuint vao_ = 0;
};

}  // namespace eng
