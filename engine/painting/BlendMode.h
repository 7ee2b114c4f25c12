#pragma once
// How a brush dab, a blur or a blit combines with the pixels already in a paint texture.
#include <cstdint>

namespace eng {

enum class BlendMode {
  AlphaBlend,     // straight-alpha "over": colour shows through by its alpha, no dark fringe
  Premultiplied,  // premultiplied "over" on all four channels (a polish-like brush)
  Replace,        // moves all four channels toward the brush colour
  Additive,       // adds colour × alpha; alpha grows by the dab's alpha
  Multiply,       // multiplies colour toward the brush colour; alpha kept
  Subtract,       // subtracts colour × alpha; alpha kept
  Erase,          // lowers alpha by the dab's alpha; colour kept
  Max,            // per channel, never darker than the brush colour
  Min,            // per channel, never lighter than the brush colour
  Blur,           // moves each pixel toward the average of its neighbourhood (smooths paint)
  Mask,           // writes one channel (a stencil/reveal mask) toward a value
};

// Channel write mask: a mode changes only the channels listed.
enum ChannelBits : std::uint8_t {
  kChannelR = 1,
  kChannelG = 2,
  kChannelB = 4,
  kChannelA = 8,
  kChannelRGB = 7,
  kChannelAll = 15,
};

enum class Channel { R = 0, G = 1, B = 2, A = 3 };

const char* BlendModeName(BlendMode mode);

}  // namespace eng
