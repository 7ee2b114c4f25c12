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
  for (const auto& n : axes) {
    // Two directions spanning the face.
    glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    glm::vec3 v = glm::cross(n, u);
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
    std::uint32_t i = s * 2;
    b.Quad(i, i + 2, i + 3, i + 1);
  }
  for (float side : {-1.0f, 1.0f}) {
    glm::vec3 n(0, side, 0);
    auto centre = b.Add({0, hy * side, 0}, n, {0.5f, 0.5f});
    std::uint32_t first = static_cast<std::uint32_t>(b.pos.size());
    for (int s = 0; s <= segments; ++s) {
      float a = static_cast<float>(s) / segments * kTau;
      glm::vec2 c(std::cos(a), std::sin(a));
      b.Add(glm::vec3(c.x * radius, hy * side, c.y * radius), n, c * 0.5f + 0.5f);
    }
    for (int s = 0; s < segments; ++s) b.Triangle(centre, first + s, first + s + 1);
  }
  return b.Finish("Cylinder");
}

namespace {

// Half width of the nail outline at height y (0 at the cuticle, length at the tip).
float NailHalfWidth(const NailShapeParams& p, float y) {
  const float hw = p.width * 0.5f;
  float tipR = std::max(1e-3f, hw * std::clamp(p.tipRoundness, 0.0f, 1.0f));
  float baseR = std::max(1e-3f, hw * std::clamp(p.baseRoundness, 0.0f, 1.0f));
  float w = hw;
  if (y > p.length - tipR) {
    float t = std::min(1.0f, (y - (p.length - tipR)) / tipR);
    w = hw - tipR + tipR * std::sqrt(std::max(0.0f, 1.0f - t * t));
  } else if (y < baseR) {
    float t = 1.0f - y / baseR;
    // A soft shoulder at the cuticle that never closes to a point.
    w = hw - baseR * 0.35f * (1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t)));
  }
  return std::max(w, hw * 0.02f);
}

// Height of the top surface above the plate plane (towards -z) at normalised across position s
// (-1..1) and along position v (0..1).
float NailArch(const NailShapeParams& p, float s, float v) {
  float across = 1.0f - s * s;
  float along = 0.15f * std::sin(v * kTau * 0.5f);  // a gentle lengthwise curve
  return p.arch * across + p.arch * along;
}

}  // namespace

std::shared_ptr<Mesh> MeshBuilder::Nail(const NailShapeParams& p) {
  const int nu = std::max(2, p.segmentsAcross);
  const int nv = std::max(2, p.segmentsAlong);
  Builder b;
  auto pointAt = [&](int i, int j, float lift) {
    float s = static_cast<float>(i) / nu * 2.0f - 1.0f;
    float v = static_cast<float>(j) / nv;
    // The cuticle edge is a U: the middle of the plate reaches further back than its sides.
    float cuticle = p.length * 0.12f * std::clamp(p.baseRoundness, 0.0f, 1.0f) * 4.0f * (1.0f - std::sqrt(std::max(0.0f, 1.0f - s * s)));
    float y = cuticle + v * (p.length - cuticle);
    float x = s * NailHalfWidth(p, y);
    // The curve flattens where the outline narrows, so the rounded tip has no crease.
    float narrowing = NailHalfWidth(p, y) / (p.width * 0.5f);
    float z = -NailArch(p, s, v) * narrowing + lift;
    return glm::vec3(x, y, z);
  };
  // Top and underside grids (normals are recomputed from the shape).
  for (int layer = 0; layer < 2; ++layer) {
    float lift = layer == 0 ? 0.0f : p.thickness;
    glm::vec3 n = layer == 0 ? glm::vec3(0, 0, -1) : glm::vec3(0, 0, 1);
    std::uint32_t base = static_cast<std::uint32_t>(b.pos.size());
    for (int j = 0; j <= nv; ++j) {
      for (int i = 0; i <= nu; ++i) {
        // Planar uvs over the plate's outline box: patterns keep their proportions to the tip.
        glm::vec3 q = pointAt(i, j, lift);
        b.Add(q, n, {q.x / p.width + 0.5f, q.y / p.length});
      }
    }
    for (int j = 0; j < nv; ++j) {
      for (int i = 0; i < nu; ++i) {
        std::uint32_t a = base + j * (nu + 1) + i;
        b.Quad(a, a + 1, a + nu + 2, a + nu + 1);
      }
    }
  }
  // The rim around the outline: walk the border of the grid once.
  std::vector<std::pair<int, int>> ring;
  for (int i = 0; i <= nu; ++i) ring.push_back({i, 0});
  for (int j = 1; j <= nv; ++j) ring.push_back({nu, j});
  for (int i = nu - 1; i >= 0; --i) ring.push_back({i, nv});
  for (int j = nv - 1; j >= 1; --j) ring.push_back({0, j});
  glm::vec3 centre(0, p.length * 0.5f, 0);
  std::uint32_t rimBase = static_cast<std::uint32_t>(b.pos.size());
  for (std::size_t k = 0; k < ring.size(); ++k) {
    glm::vec3 top = pointAt(ring[k].first, ring[k].second, 0.0f);
    glm::vec3 bottom = pointAt(ring[k].first, ring[k].second, p.thickness);
    glm::vec3 out = top - centre;
    out.z = 0.0f;
    out = glm::length(out) > 1e-6f ? glm::normalize(out) : glm::vec3(0, 1, 0);
    float u = static_cast<float>(k) / ring.size();
    b.Add(top, out, {u, 1});
    b.Add(bottom, out, {u, 0});
  }
  const auto rn = static_cast<std::uint32_t>(ring.size());
  for (std::uint32_t k = 0; k < rn; ++k) {
    std::uint32_t a = rimBase + k * 2, c = rimBase + ((k + 1) % rn) * 2;
    b.Quad(a, c, c + 1, a + 1);
  }
  return b.Finish("Nail", MeshAssembler::Normals::Smooth);
}

}  // namespace eng
