/*
 * Generates simple shapes centred on the origin. Each builder adds vertices with position, facing
 * and uv to a local assembler, joins them by index and returns the finished mesh. Normals are the
 * given facings, so vertices are duplicated wherever an edge should look hard or the uvs have a
 * seam.
 */
#include "engine/render/MeshBuilder.h"

#include "engine/render/MeshAssembler.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

using Builder = MeshAssembler;

constexpr float kTau = 6.28318530717958647692f;

}  // namespace

std::shared_ptr<Mesh> MeshBuilder::Quad(float width, float height) {
  Builder b;
  // The quad faces -z, so it is seen from the front by a viewer looking along +z.
  const glm::vec3 n(0, 0, -1);
  float hx = width * 0.5f, hy = height * 0.5f;
  auto v0 = b.Add({-hx, -hy, 0}, n, {0, 0});
  auto v1 = b.Add({hx, -hy, 0}, n, {1, 0});
  auto v2 = b.Add({hx, hy, 0}, n, {1, 1});
  auto v3 = b.Add({-hx, hy, 0}, n, {0, 1});
  b.Quad(v0, v1, v2, v3);
  return b.Finish("Quad");
}

std::shared_ptr<Mesh> MeshBuilder::Grid(int cells, float size) {
  Builder b;
  // At least one cell. There is one more vertex than cells along each side: 2 cells give 3 by 3
  // vertices and 8 triangles.
  const int n = std::max(1, cells);
  for (int z = 0; z <= n; ++z) {
    for (int x = 0; x <= n; ++x) {
      const float u = static_cast<float>(x) / n, w = static_cast<float>(z) / n;
      b.Add({(u - 0.5f) * size, 0.0f, (w - 0.5f) * size}, {0, 1, 0}, {u, w});
    }
  }
  for (int z = 0; z < n; ++z) {
    for (int x = 0; x < n; ++x) {
      const auto i = static_cast<std::uint32_t>(z * (n + 1) + x);
      const auto row = static_cast<std::uint32_t>(n + 1);
      // Indices run along x first, so i + row is the neighbour in z. With 2 cells, cell 0 becomes
      // (0, 3, 1) and (1, 3, 4).
      b.Triangle(i, i + row, i + 1);
      b.Triangle(i + 1, i + row, i + row + 1);
    }
  }
  return b.Finish("Grid");
}

std::shared_ptr<Mesh> MeshBuilder::Box(const glm::vec3& size) {
  Builder b;
  const glm::vec3 h = size * 0.5f;
  const glm::vec3 axes[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  // Each face has its own four vertices, because a shared corner could carry only one normal.
  for (const auto& n : axes) {
    // Two directions spanning the face.
    glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    glm::vec3 v = glm::cross(n, u);
    // The product by component picks the half size along the face's axis. For size (2, 4, 6) and n
    // = (1, 0, 0), c is (1, 0, 0), du is (0, 2, 0) and dv is (0, 0, 3).
    glm::vec3 c = n * h;
    glm::vec3 du = u * h, dv = v * h;
    auto a = b.Add(c - du - dv, n, {0, 0});
    auto bb = b.Add(c + du - dv, n, {1, 0});
    auto cc = b.Add(c + du + dv, n, {1, 1});
    auto d = b.Add(c - du + dv, n, {0, 1});
    b.Quad(a, bb, cc, d);
  }
  return b.Finish("Box");
}

std::shared_ptr<Mesh> MeshBuilder::Sphere(float radius, int segments, int rings) {
  segments = std::max(3, segments);
  rings = std::max(2, rings);
  Builder b;
  for (int r = 0; r <= rings; ++r) {
    float v = static_cast<float>(r) / rings;
    float phi = v * kTau * 0.5f;  // 0 at the bottom pole
    // Runs one step past the last segment: the extra column repeats the first positions with u =
    // 1, so the texture does not run backwards across the closing strip.
    for (int s = 0; s <= segments; ++s) {
      float u = static_cast<float>(s) / segments;
      float theta = u * kTau;
      glm::vec3 n(std::sin(phi) * std::cos(theta), -std::cos(phi), std::sin(phi) * std::sin(theta));
      b.Add(n * radius, n, {u, v});
    }
  }
  const int row = segments + 1;
  for (int r = 0; r < rings; ++r) {
    for (int s = 0; s < segments; ++s) {
      std::uint32_t a = r * row + s, c = (r + 1) * row + s;
      // At the poles a whole row lies on one point, so one triangle of each cell collapses. The
      // bottom ring skips the one using a and a + 1, the top ring the one using c and c + 1. With
      // 8 segments and 4 rings, 64 - 16 = 48 triangles remain.
      if (r > 0) b.Triangle(a, a + 1, c + 1);
      if (r < rings - 1) b.Triangle(a, c + 1, c);
    }
  }
  return b.Finish("Sphere");
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(float radius, float height, int segments) {
  segments = std::max(3, segments);
  Builder b;
  const float hy = height * 0.5f;
  for (int s = 0; s <= segments; ++s) {
    float u = static_cast<float>(s) / segments;
    glm::vec3 n(std::cos(u * kTau), 0, std::sin(u * kTau));
    b.Add(n * radius + glm::vec3(0, -hy, 0), n, {u, 0});
    b.Add(n * radius + glm::vec3(0, hy, 0), n, {u, 1});
  }
  for (int s = 0; s < segments; ++s) {
    // The wall is stored in pairs, bottom then top, so i and i + 1 are one column and i + 2 and i
    // + 3 the next.
    std::uint32_t i = s * 2;
    b.Quad(i, i + 2, i + 3, i + 1);
  }
  // The caps repeat the rim vertices, since their normals point along y and not outwards like the
  // wall's.
  for (float side : {-1.0f, 1.0f}) {
    glm::vec3 n(0, side, 0);
    auto centre = b.Add({0, hy * side, 0}, n, {0.5f, 0.5f});
    std::uint32_t first = static_cast<std::uint32_t>(b.pos.size());
    for (int s = 0; s <= segments; ++s) {
      float a = static_cast<float>(s) / segments * kTau;
      glm::vec2 c(std::cos(a), std::sin(a));
      // Maps the unit circle into the 0..1 uv square: angle 0 gives (1, 0.5).
      b.Add(glm::vec3(c.x * radius, hy * side, c.y * radius), n, c * 0.5f + 0.5f);
    }
    // The same order serves both caps; Triangle flips whichever disagrees with its facing.
    for (int s = 0; s < segments; ++s) b.Triangle(centre, first + s, first + s + 1);
  }
  return b.Finish("Cylinder");
}

}  // namespace eng
