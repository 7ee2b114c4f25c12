#pragma once
// A picture in memory (RGBA, 8 bits a channel, row 0 at the bottom). Code may write its pixels
// every frame; the renderer re-uploads it when `version` changes.
#include <cstdint>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Mathf.h"

namespace eng {

class Texture : public Asset {
 public:
  enum class Filter { Linear, Nearest };
  enum class Wrap { Clamp, Repeat };

  Texture() = default;
  Texture(int width, int height, Color fill = {1, 1, 1, 1});

  int width() const { return width_; }
  int height() const { return height_; }
  void Resize(int width, int height, Color fill = {0, 0, 0, 0});

  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  std::uint8_t* data() { return pixels_.data(); }
  const std::uint8_t* data() const { return pixels_.data(); }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // Call after writing through data(): tells the renderer to upload again.
  void MarkChanged() { ++version_; }
  std::uint64_t version() const { return version_; }

  // Set on pictures the game only shows (sprites, the salon's surfaces, particles): once the
  // renderer has uploaded one, its pixels here are freed and the window keeps a single copy.
  // Leave it off for anything painted, sampled by a brush, counted or saved. A released
  // texture keeps its size; GetPixel answers transparent and data() null until Resize().
  bool releaseAfterUpload = false;
  void ReleaseCpuCopy();
  bool cpuCopyReleased() const { return pixels_.empty() && width_ > 0 && height_ > 0; }

  Filter filter = Filter::Linear;
  Wrap wrap = Wrap::Clamp;
  bool mipmaps = true;
  // Renderer-side handle (owned by the renderer; 0 until uploaded).
  mutable std::uint32_t gpuHandle = 0;
  mutable std::uint64_t gpuVersion = ~0ull;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t version_ = 0;
};

}  // namespace eng
