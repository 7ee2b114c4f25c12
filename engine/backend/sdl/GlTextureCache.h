#pragma once
// GL copies of textures. A texture is uploaded again when its version changes (in place with
// glTexSubImage2D while its size stays the same, so pictures painted every frame stay cheap);
// GL textures of freed textures are deleted by Sweep().
#include <cstdint>
#include <memory>
#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/render/Texture.h"

namespace eng {

class GlTextureCache {
 public:
  GlTextureCache();
  ~GlTextureCache();
  GlTextureCache(const GlTextureCache&) = delete;
  GlTextureCache& operator=(const GlTextureCache&) = delete;

  // The GL texture for `texture` (uploaded if needed), or `fallback` for null or empty ones.
  GLuint Get(const std::shared_ptr<Texture>& texture, GLuint fallback);
  void Sweep();

  GLuint white() const { return white_; }
  GLuint flatNormal() const { return flatNormal_; }
  GLuint softDot() const { return softDot_; }
  int uploads() const { return uploads_; }  // full or partial uploads so far

 private:
  struct Entry {
    std::weak_ptr<Texture> source;
    GLuint id = 0;
    std::uint64_t version = ~0ull;
    int width = 0, height = 0;
  };
  void Upload(Entry& entry, const Texture& texture);
  static GLuint MakeSolid(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
  static GLuint MakeSoftDot();

  std::unordered_map<const Texture*, Entry> entries_;
  GLuint white_ = 0, flatNormal_ = 0, softDot_ = 0;
  int uploads_ = 0;
};

}  // namespace eng
