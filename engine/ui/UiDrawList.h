#pragma once
// What the UI layer hands the renderer each frame: batches of textured, coloured triangles in
// screen pixels (origin bottom-left, y up), in draw order, each with an optional clip rectangle.
// Fill amounts, nine-slicing and text are already baked into the triangles by the UI layer.
//
// Conventions both sides keep:
//  - screen pixels are the Input's pointer pixels (Input::screenWidth/Height); a high-DPI
//    drawable scales them;
//  - colours are straight (not premultiplied) alpha: blend SRC_ALPHA, ONE_MINUS_SRC_ALPHA;
//    the texture colour multiplies the vertex colour (text lines are white textures tinted by
//    the vertex colour);
//  - uv (0, 0) is the first row of the texture, which is its bottom row (Texture row 0);
//  - triangles come in either winding: draw without face culling;
//  - batches are drawn in list order, each clipped to its rectangle (a scissor box).
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Mathf.h"
#include "engine/render/Texture.h"

namespace eng {

struct UiVertex {
  glm::vec2 position;  // screen pixels
  glm::vec2 uv;
  Color color;
};

struct UiBatch {
  std::shared_ptr<Texture> texture;  // null draws plain colour
  glm::vec4 clip{0.0f, 0.0f, -1.0f, -1.0f};  // x, y, width, height in pixels; negative width: none
  std::vector<UiVertex> vertices;
  std::vector<std::uint32_t> indices;  // triangles
};

struct UiDrawList {
  std::vector<UiBatch> batches;
  void Clear() { batches.clear(); }
};

// Implemented by the UI system (registered with the World as a FrameSystem); the renderer finds
// it with World::FindSystem<UiDrawSource>() and draws what it collects over the 3D scene.
class UiDrawSource {
 public:
  virtual ~UiDrawSource() = default;
  virtual void CollectDrawList(UiDrawList& out) = 0;
};

}  // namespace eng
