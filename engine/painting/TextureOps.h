#pragma once
// Whole-picture jobs on CPU textures, the way render textures are used elsewhere: snapshots
// (read back), copies, scaled blits with a blend mode, baking a generated pattern, per-pixel
// recolouring, blurring, gradients. Each marks the written texture changed unless told not to.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/painting/BlendMode.h"
#include "engine/render/Texture.h"

namespace eng {

class TextureOps {
 public:
  // A separate copy of the pixels and settings (a snapshot that later painting leaves alone).
  static std::shared_ptr<Texture> Copy(const Texture& source);
  // dst takes source's size and pixels.
  static void CopyInto(const Texture& source, Texture& dst, bool markChanged = true);
  // source stretched over the whole of dst (bilinear), blended in by mode with opacity.
  // Blur is a brush mode: here it falls back to AlphaBlend (with a log line).
  static void Blit(const Texture& source, Texture& dst, BlendMode mode = BlendMode::Replace, float opacity = 1.0f,
                   bool markChanged = true);
  // Every texel takes pattern(uv at its centre).
  static void Bake(Texture& dst, const std::function<Color(glm::vec2 uv)>& pattern, bool markChanged = true);
  // dst (resized to source) takes fn(source pixel) everywhere; source and dst may be the same.
  static void Map(const Texture& source, Texture& dst, const std::function<Color(const Color&)>& fn,
                  bool markChanged = true);
  static void Fill(Texture& dst, const Color& color, bool markChanged = true);
  // Box blur of the given radius in texels, all four channels.
  static void BoxBlur(Texture& texture, int radius, bool markChanged = true);
  // Bilinear sample at uv (clamped to the edges).
  static Color Sample(const Texture& texture, glm::vec2 uv);
  // A width x 1 strip: keys are (position 0..1, colour), linearly blended, held past the ends.
  static std::shared_ptr<Texture> Gradient(std::vector<std::pair<float, Color>> keys, int width = 256);
};

}  // namespace eng
