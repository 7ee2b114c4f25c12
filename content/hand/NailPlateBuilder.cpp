#include "content/hand/NailPlateBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/render/MeshAssembler.h"

namespace {

constexpr float kTau = 6.28318530717958647692f;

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

std::shared_ptr<eng::Mesh> NailPlateBuilder::Build(const NailShapeParams& p) {
  const int nu = std::max(2, p.segmentsAcross);
  const int nv = std::max(2, p.segmentsAlong);
  eng::MeshAssembler b;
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
  return b.Finish("Nail", eng::MeshAssembler::Normals::Smooth);
}
