#pragma once
// Ready-made meshes built by code: quad, box, grid, sphere and cylinder.
// All have normals, uvs, white vertex colours, tangents and bounds, one submesh, clockwise
// front faces.
#include <memory>

#include "engine/render/Mesh.h"

namespace eng {

class MeshBuilder {
 public:
  // In the xy plane facing -z, centred on the origin.
  static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
  static std::shared_ptr<Mesh> Box(const glm::vec3& size = glm::vec3(1.0f));
  // A square of cells x cells quads in the xz plane facing +y, centred on the origin, uvs 0..1
  // across (u along x, v along z). Vertex (x, z) is number z * (cells + 1) + x.
  static std::shared_ptr<Mesh> Grid(int cells = 1, float size = 1.0f);
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 32, int rings = 16);
  // Axis along y, centred on the origin, with caps.
  static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 32);
};

}  // namespace eng
