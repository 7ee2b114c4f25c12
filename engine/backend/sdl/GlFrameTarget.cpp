#include "engine/backend/sdl/GlFrameTarget.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

GlFrameTarget::~GlFrameTarget() { Release(); }

void GlFrameTarget::Release() {
  GLuint fbos[2] = {msaaFbo_, fbo_};
  glDeleteFramebuffers(2, fbos);
  GLuint rbs[3] = {msaaColor_, msaaDepth_, depth_};
  glDeleteRenderbuffers(3, rbs);
  glDeleteTextures(1, &color_);
  msaaFbo_ = msaaColor_ = msaaDepth_ = fbo_ = color_ = depth_ = 0;
}

void GlFrameTarget::Ensure(int width, int height, int wantedSamples) {
  width = std::max(1, width);
  height = std::max(1, height);
  if (width == width_ && height == height_ && wantedSamples == wanted_ && fbo_) return;
  Release();
  width_ = width;
  height_ = height;
  wanted_ = wantedSamples;
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  samples_ = std::clamp(wantedSamples, 0, static_cast<int>(maxSamples));
  if (samples_ == 1) samples_ = 0;

  glGenFramebuffers(1, &fbo_);
  // A texture, so that a frame drawn smaller than the window can be stretched onto it.
  glGenTextures(1, &color_);
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Debug::LogError("The frame buffer is incomplete; drawing may fail");
  }

  if (samples_ > 0) {
    glGenFramebuffers(1, &msaaFbo_);
    glGenRenderbuffers(1, &msaaColor_);
    glGenRenderbuffers(1, &msaaDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaColor_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, msaaDepth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      Debug::LogWarning("Multisampling is not available here; drawing without it");
      glDeleteFramebuffers(1, &msaaFbo_);
      GLuint rbs[2] = {msaaColor_, msaaDepth_};
      glDeleteRenderbuffers(2, rbs);
      msaaFbo_ = msaaColor_ = msaaDepth_ = 0;
      samples_ = 0;
    }
  }
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlFrameTarget::BindForDrawing() const { glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo_ ? msaaFbo_ : fbo_); }

// A multisample resolve cannot scale, which is why both buffers share one size and stretching is
// left to Present. Only colour is copied, so the plain buffer's depth does not hold the frame's
// depth.
void GlFrameTarget::Resolve() const {
  if (!msaaFbo_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// A 540x960 frame in a 1080x1920 window is stretched with linear filtering; equal sizes are copied
// pixel for pixel.
void GlFrameTarget::Present(int windowWidth, int windowHeight) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  const bool same = windowWidth == width_ && windowHeight == height_;
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                    same ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlFrameTarget::BindForReading() const { glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_); }

}  // namespace eng
