#pragma once
// The stencil patterns, drawn by code. A pattern is the set of points of the nail plate where the
// polish reaches the nail through the stencil's cut-outs; u runs across the nail (0 left .. 1
// right), v from the cuticle (0) to the tip (1), as the nail plate's uvs do. Pattern 0 is the
// plain one: the whole nail.
#include <string_view>

namespace stencil_patterns {

inline constexpr int kCount = 9;

// The pattern's name, for logs and tools ("stars").
std::string_view Name(int id);
// How much of the point (u, v) is cut out of the stencil: 1 inside the pattern, 0 outside, a
// soft edge in between. An id outside 0 .. kCount - 1 is the plain pattern.
float Cutout(int id, float u, float v);

}  // namespace stencil_patterns
