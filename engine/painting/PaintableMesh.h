#pragma once
// A mesh the painters can aim at: the renderer on this object, hit-tested by ray, painting into
// the PaintableTexture components on the same object.
//
//   if (auto hit = plate->GetComponent<eng::PaintableMesh>()->Raycast(ray)) mesh->PaintAt(*hit, brush);
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/painting/MeshRaycast.h"
#include "engine/painting/PaintableTexture.h"

namespace eng {

class PaintableMesh : public ComponentOf<PaintableMesh> {
 public:
  // Only the drawn (front) side of triangles takes hits.
  bool frontFacesOnly = false;

  // The nearest hit of the drawn mesh in world space.
  std::optional<MeshHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity()) const;
  // One dab at a hit: world brushes paint the sphere around the point (on every texture of
  // this object), uv brushes a disc around the hit uv (on the textures of the hit's submesh).
  void PaintAt(const MeshHit& hit, const Brush& brush);
  // One world-space dab at any point near the surface (brush radius read in world units);
  // with a zero normal it paints every side.
  void PaintAtPoint(const glm::vec3& point, const glm::vec3& normal, const Brush& brush);
  // A uv dab on every texture of this object (or only those of one submesh).
  void PaintAtUv(glm::vec2 uv, const Brush& brush, int submesh = -1);
  // World-space dabs along a line (both ends painted); answers how many.
  int PaintLine(const glm::vec3& from, const glm::vec3& to, const Brush& brush);
  // Uv dabs along a line on every texture (both ends painted).
  int PaintLineUv(glm::vec2 from, glm::vec2 to, const Brush& brush);

  // The activated paint textures on this object.
  std::vector<PaintableTexture*> Textures() const;

  void OnEnable() override;
};

}  // namespace eng
