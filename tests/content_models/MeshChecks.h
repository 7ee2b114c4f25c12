#pragma once
// Checks shared by the model tests: generated meshes must face outwards.
#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

// Six times the volume the mesh's triangles enclose, counted positive when their fronts
// (clockwise, cross(b - a, c - a)) face outwards. Inside-out meshes come out negative.
inline float SignedVolume(const eng::Mesh& m) {
  float v = 0.0f;
  for (int s = 0; s < m.subMeshCount(); ++s) {
    const auto& tri = m.GetTriangles(s);
    for (std::size_t t = 0; t + 2 < tri.size(); t += 3) {
      const glm::vec3 a = m.vertices()[tri[t]], b = m.vertices()[tri[t + 1]], c = m.vertices()[tri[t + 2]];
      v += glm::dot(a, glm::cross(b - a, c - a));
    }
  }
  return v;
}
