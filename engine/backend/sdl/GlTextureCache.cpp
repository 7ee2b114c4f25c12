#include "engine/backend/sdl/GlTextureCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {

GlTextureCache::GlTextureCache()
    : white_(MakeSolid(255, 255, 255, 255)), flatNormal_(MakeSolid(128, 128, 255, 255)), softDot_(MakeSoftDot()) {}

GlTextureCache::~GlTextureCache() {
  for (auto& [key, e] : entries_) glDeleteTextures(1, &e.id);
  GLuint own[3] = {white_, flatNormal_, softDot_};
  glDeleteTextures(3, own);
}

GLuint GlTextureCache::MakeSolid(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  const std::uint8_t px[4] = {r, g, b, a};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return id;
}

// The default particle: a round dot with a soft edge.
GLuint GlTextureCache::MakeSoftDot() {
  const int n = 64;
  std::vector<std::uint8_t> px(static_cast<std::size_t>(n) * n * 4);
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      // Samples at pixel centres, so the dot is symmetric: x = 0 gives about -0.984 and x = 63
      // gives 0.984.
      float dx = (x + 0.5f) / n * 2.0f - 1.0f, dy = (y + 0.5f) / n * 2.0f - 1.0f;
      float d = std::sqrt(dx * dx + dy * dy);
      float a = std::clamp(1.0f - d, 0.0f, 1.0f);
      // Smoothstep flattens the fall-off at the centre and the rim: 0.25 becomes about 0.156,
      // while 0.5 stays 0.5.
      a = a * a * (3.0f - 2.0f * a);
      std::uint8_t* p = &px[(static_cast<std::size_t>(y) * n + x) * 4];
      // Colour stays white even where alpha is 0, so filtering and mipmaps do not darken the edge.
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<std::uint8_t>(a * 255.0f + 0.5f);
    }
  }
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, n, n, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

GLuint GlTextureCache::Get(const std::shared_ptr<Texture>& texture, GLuint fallback) {
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return fallback;
  Entry& e = entries_[texture.get()];
  if (e.source.expired() || e.source.lock() != texture) {
    // A new texture (perhaps at the address of a freed one).
    e.source = texture;
    e.version = ~0ull;
  }
  if (!e.id) glGenTextures(1, &e.id);
  if (e.version != texture->version()) {
    // Pixels already given up and never uploaded here: nothing to show.
    if (texture->cpuCopyReleased()) return fallback;
    Upload(e, *texture);
  }
  if (texture->releaseAfterUpload) texture->ReleaseCpuCopy();
  return e.id;
}

// Leaves the texture bound on the active unit, so callers bind what they need after Get.
void GlTextureCache::Upload(Entry& e, const Texture& t) {
  glBindTexture(GL_TEXTURE_2D, e.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // A fresh entry is 0 by 0 and Get turns empty textures away, so the first upload takes the other
  // branch and allocates storage.
  if (e.width == t.width() && e.height == t.height()) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, t.width(), t.height(), GL_RGBA, GL_UNSIGNED_BYTE, t.data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t.data());
    e.width = t.width();
    e.height = t.height();
  }
  const bool linear = t.filter == Texture::Filter::Linear;
  // The smaller levels derive from level 0, so they are rebuilt after each upload.
  if (t.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  // A mipmap filter is chosen only when the levels exist; otherwise the texture would be
  // incomplete and not sample properly.
  GLint minFilter = t.mipmaps ? (linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : (linear ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
  GLint wrap = t.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  e.version = t.version();
  ++uploads_;
}

void GlTextureCache::Sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.source.expired()) {
      // The GL name must go before the entry, which holds the only record of it.
      glDeleteTextures(1, &it->second.id);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace eng
