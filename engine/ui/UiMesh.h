#pragma once
// Geometry a UI graphic produces in its own space, before the UI system maps it to screen
// pixels: parts of triangles, each part with one texture.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Mathf.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiDrawList.h"

namespace eng {

struct UiMeshPart {
  std::shared_ptr<Texture> texture;
  std::vector<UiVertex> vertices;  // positions in the graphic's own space
  std::vector<std::uint32_t> indices;
  // Text: shift the part to whole screen pixels after mapping, so glyphs stay crisp.
  bool pixelSnap = false;
};

class UiMesh {
 public:
  // The part new triangles go to: the last one if it has this texture, else a new one.
  UiMeshPart& Part(const std::shared_ptr<Texture>& texture, bool pixelSnap = false);
  std::uint32_t AddVertex(UiMeshPart& part, glm::vec2 position, glm::vec2 uv, Color color);
  void AddTriangle(UiMeshPart& part, std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // Corners bottom-left, top-left, top-right, bottom-right.
  void AddQuad(UiMeshPart& part, const glm::vec2 pos[4], const glm::vec2 uv[4], Color color);
  void AddRect(UiMeshPart& part, glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi, Color color);

  const std::vector<UiMeshPart>& parts() const { return parts_; }
  bool empty() const;
  void Clear() { parts_.clear(); }
  // Total covered area of the triangles (tests of fill amounts; counts overlaps twice).
  float Area() const;

 private:
  std::vector<UiMeshPart> parts_;
};

}  // namespace eng
