/*
 * Collects triangles into parts, each a vertex list with indices that count from that part's own
 * first vertex. Callers ask Part for a target, then add shapes to it.
 */
#include "engine/ui/UiMesh.h"

#include <cmath>

namespace eng {

UiMeshPart& UiMesh::Part(const std::shared_ptr<Texture>& texture, bool pixelSnap) {
  // Only the last part is compared, which keeps the draw order: textures A, B, A make three parts.
  // The returned reference holds until a later call adds a part or the mesh is cleared.
  if (parts_.empty() || parts_.back().texture != texture || parts_.back().pixelSnap != pixelSnap) {
    parts_.push_back(UiMeshPart{texture, {}, {}, pixelSnap});
  }
  return parts_.back();
}

std::uint32_t UiMesh::AddVertex(UiMeshPart& part, glm::vec2 position, glm::vec2 uv, Color color) {
  part.vertices.push_back(UiVertex{position, uv, color});
  return static_cast<std::uint32_t>(part.vertices.size() - 1);
}

void UiMesh::AddTriangle(UiMeshPart& part, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  part.indices.insert(part.indices.end(), {a, b, c});
}

void UiMesh::AddQuad(UiMeshPart& part, const glm::vec2 pos[4], const glm::vec2 uv[4], Color color) {
  const std::uint32_t base = static_cast<std::uint32_t>(part.vertices.size());
  for (int i = 0; i < 4; ++i) part.vertices.push_back(UiVertex{pos[i], uv[i], color});
  // Two triangles share the diagonal from corner 0 to corner 2: with base 4 they are 4, 5, 6 and
  // 4, 6, 7.
  part.indices.insert(part.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void UiMesh::AddRect(UiMeshPart& part, glm::vec2 lo, glm::vec2 hi, glm::vec2 uvLo, glm::vec2 uvHi, Color color) {
  // An empty or inverted rectangle adds nothing.
  if (hi.x <= lo.x || hi.y <= lo.y) return;
  const glm::vec2 pos[4] = {{lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}};
  const glm::vec2 uv[4] = {{uvLo.x, uvLo.y}, {uvLo.x, uvHi.y}, {uvHi.x, uvHi.y}, {uvHi.x, uvLo.y}};
  AddQuad(part, pos, uv, color);
}

bool UiMesh::empty() const {
  for (const auto& p : parts_) {
    if (!p.indices.empty()) return false;
  }
  return true;
}

float UiMesh::Area() const {
  double area = 0.0;
  for (const auto& p : parts_) {
    for (std::size_t i = 0; i + 2 < p.indices.size(); i += 3) {
      const glm::vec2 a = p.vertices[p.indices[i]].position;
      const glm::vec2 b = p.vertices[p.indices[i + 1]].position;
      const glm::vec2 c = p.vertices[p.indices[i + 2]].position;
      // Half the cross product of two edges; the absolute value makes either winding count. (0,0),
      // (0,2), (3,2) gives |-6| * 0.5 = 3.
      area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
    }
  }
  return static_cast<float>(area);
}

}  // namespace eng
