#pragma once
// Where a frame is drawn: a multisampled framebuffer (when the GL offers samples) resolved into
// a plain one with glBlitFramebuffer. The resolved frame stays readable after it is shown, for
// screenshots and captures.
#include <epoxy/gl.h>

namespace eng {

class GlFrameTarget {
 public:
  GlFrameTarget() = default;
  ~GlFrameTarget();
  GlFrameTarget(const GlFrameTarget&) = delete;
  GlFrameTarget& operator=(const GlFrameTarget&) = delete;

  // (Re)creates the buffers for this size; wanted samples are capped by the GL's limit.
  void Ensure(int width, int height, int wantedSamples);
  void BindForDrawing() const;
  // Multisample resolve into the readable buffer.
  void Resolve() const;
  // Copies the resolved frame to the window's framebuffer.
  void Present(int windowWidth, int windowHeight) const;
  void BindForReading() const;

  int width() const { return width_; }
  int height() const { return height_; }
  int samples() const { return samples_; }
  // The resolved frame as a texture (linear filtering, clamped at the edges).
  GLuint colorTexture() const { return color_; }

 private:
  void Release();

  int width_ = 0, height_ = 0, samples_ = 0, wanted_ = -1;
  GLuint msaaFbo_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
};

}  // namespace eng
