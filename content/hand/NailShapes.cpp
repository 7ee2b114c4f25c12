#include "content/hand/NailShapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/MeshAssembler.h"

namespace {

using PlateBuilder = eng::MeshAssembler;

constexpr int kAcross = 20;
constexpr int kAlong = 48;
// No row of the outline closes to a point: pointed tips end in a sliver this wide (a fraction
// of the half width), so no triangle degenerates and every normal is defined.
constexpr float kMinSpan = 0.03f;
// A standard nail for bad sizes, in metres (a middle fingernail with a short extension).
constexpr float kFallbackLength = 0.018f;
constexpr float kFallbackWidth = 0.013f;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The cuticle end is a soft U: the sides swell from `start` to the full width within `reach`.
float CuticleWidth(float v, float reach = 0.14f, float start = 0.62f) {
  if (v >= reach) return 1.0f;
  const float t = 1.0f - v / reach;
  return start + (1.0f - start) * std::sqrt(std::max(0.0f, 1.0f - t * t));
}

// How far into the shaped free edge v is: 0 where the sides start to form the tip, 1 at the tip.
float TipProgress(float v, float from) { return Clamp01((v - from) / (1.0f - from)); }

// Eases a half width in by up to `radius` over the last `reach` of the length, rounding the
// corners where a flat tip meets the sides (a file never leaves a razor corner).
float RoundCorner(float w, float v, float reach, float radius) {
  float t = (v - (1.0f - reach)) / reach;
  if (t <= 0.0f) return w;
  t = std::min(t, 1.0f);
  return w - radius * (1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t)));
}

// Half width (fraction of the full half width) of the symmetric shapes.
float SymmetricHalfWidth(NailShape shape, float v) {
  const float c = CuticleWidth(v);
  switch (shape) {
    case NailShape::Oval: {
      // Nearly straight sides, then half an ellipse.
      const float t = TipProgress(v, 0.5f);
      return c * (1.0f - 0.05f * v) * std::sqrt(std::max(0.0f, 1.0f - t * t));
    }
    case NailShape::Stiletto:
      // Long convex sides meeting in a sharp point.
      return c * (1.0f - std::pow(TipProgress(v, 0.28f), 1.8f));
    case NailShape::Coffin:
      // Straight taper to a wide flat tip (ballerina).
      return RoundCorner(c * (1.0f - 0.42f * TipProgress(v, 0.35f)), v, 0.04f, 0.12f);
    case NailShape::Mountain_Peak:
      // Square sides, then a straight roof up to a centre peak.
      return c * (1.0f - 0.05f * v) * (1.0f - TipProgress(v, 0.66f));
    case NailShape::Edge:
      // A steep taper to a narrow flat tip; the ridge on top (TopHeight) gives it its edge.
      return RoundCorner(c * (1.0f - 0.86f * std::pow(TipProgress(v, 0.42f), 1.15f)), v, 0.025f, 0.05f);
    case NailShape::Stiletto_Square:
      // The stiletto's curved taper, cut off square.
      return RoundCorner(c * (1.0f - 0.64f * std::pow(TipProgress(v, 0.3f), 1.4f)), v, 0.035f, 0.08f);
    case NailShape::Lipstick:
      break;
  }
  return c;
}

// The lipstick's slanted tip: a straight cut from the right side at 70 % of the length to a
// point on the left, where the left side leans in gently to meet it. (A quarter-circle corner
// there turned the last row sideways, and the tip ended in a hook showing its dark rim.) Like
// the symmetric tips, the point keeps a sliver of width without a kink.
NailOutlineSpan LipstickSpan(float v) {
  const float side = CuticleWidth(v) * (1.0f - 0.04f * v);
  constexpr float kLean = 0.28f;
  const float lean = TipProgress(v, 0.85f);
  const float left = -(side - kLean * lean * lean);
  const float point = -(side - kLean);
  const float cut = TipProgress(v, 0.7f);
  const float right = (1.0f - cut) * side + cut * point;
  const float middle = 0.5f * (left + right);
  const float half = 0.5f * kMinSpan + (1.0f - 0.5f * kMinSpan) * std::max(0.5f * (right - left), 0.0f);
  return {middle - half, middle + half};
}

// Height of the top surface at (x across as a fraction of the half width, v along); more
// negative is higher (the top faces -z). A C-curve across, the free edge curling slightly down,
// and for the Edge shape a ridge along the middle of its free edge.
float TopHeight(NailShape shape, float x, float v, float spanHalf, float arch, float length, float curvature) {
  float z = -arch * (1.0f - x * x);
  z += 0.08f * length * curvature * v * v * v;
  if (shape == NailShape::Edge) {
    const float t = Clamp01((v - 0.3f) / 0.55f);
    const float ridge = 0.55f * arch * t * t * (3.0f - 2.0f * t);
    const float across = spanHalf > 1e-6f ? std::min(1.0f, std::abs(x) / spanHalf) : 1.0f;
    z -= ridge * (1.0f - across);
  }
  return z;
}

// Rows along the plate, closer together towards the tip where the outlines turn.
float RowV(int j) {
  const float t = static_cast<float>(j) / kAlong;
  return 1.0f - std::pow(1.0f - t, 1.3f);
}

struct GridPoint {
  int i;
  int j;
};

// The border of the (i across, j along) grid: up the left side, over the tip, down the right
// side, back along the cuticle.
std::vector<GridPoint> Border(int across, int along) {
  std::vector<GridPoint> ring;
  for (int j = 0; j <= along; ++j) ring.push_back({0, j});
  for (int i = 1; i <= across; ++i) ring.push_back({i, along});
  for (int j = along - 1; j >= 0; --j) ring.push_back({across, j});
  for (int i = across - 1; i >= 1; --i) ring.push_back({i, 0});
  return ring;
}

}  // namespace

const NailShape (&NailShapes::All())[NailShapes::kShapeCount] {
  static const NailShape all[kShapeCount] = {NailShape::Oval,          NailShape::Stiletto, NailShape::Coffin,
                                             NailShape::Lipstick,      NailShape::Mountain_Peak, NailShape::Edge,
                                             NailShape::Stiletto_Square};
  return all;
}

NailOutlineSpan NailShapes::Span(NailShape shape, float v) {
  v = Clamp01(v);
  if (shape == NailShape::Lipstick) return LipstickSpan(v);
  // Narrowed by the sliver every tip keeps rather than cut off at it, so a pointed tip stays
  // convex to its end.
  constexpr float kFloor = kMinSpan * 0.5f;
  const float w = kFloor + (1.0f - kFloor) * std::max(SymmetricHalfWidth(shape, v), 0.0f);
  return {-w, w};
}

std::vector<glm::vec2> NailShapes::Outline(NailShape shape, float length, float width, int rowsAlong) {
  rowsAlong = std::max(2, rowsAlong);
  const float hw = width * 0.5f;
  std::vector<glm::vec2> out;
  for (int j = 0; j <= rowsAlong; ++j) {
    const float v = static_cast<float>(j) / rowsAlong;
    out.push_back({hw * Span(shape, v).left, length * v});
  }
  for (int j = rowsAlong; j >= 0; --j) {
    const float v = static_cast<float>(j) / rowsAlong;
    out.push_back({hw * Span(shape, v).right, length * v});
  }
  return out;
}

const char* NailShapes::ModelName(NailShape shape) {
  switch (shape) {
    case NailShape::Oval: return "Oval";
    case NailShape::Stiletto: return "Stiletto";
    case NailShape::Coffin: return "Coffin";
    case NailShape::Lipstick: return "Lipstick";
    case NailShape::Mountain_Peak: return "MountainPeak";
    case NailShape::Edge: return "Edge";
    case NailShape::Stiletto_Square: return "StilettoSquare";
  }
  return "Oval";
}

std::shared_ptr<eng::Mesh> MakeNailMesh(NailShape shape, float length, float width, float curvature) {
  if (!(length > 0.0f) || !(width > 0.0f)) {
    eng::Debug::LogWarning("Nail mesh " + std::string(NailShapes::ModelName(shape)) + ": size " + std::to_string(length) +
                           " x " + std::to_string(width) + " is not usable; building a standard nail");
    length = kFallbackLength;
    width = kFallbackWidth;
  }
  curvature = std::isfinite(curvature) ? Clamp01(curvature) : NailShapes::kDefaultCurvature;
  const float hw = width * 0.5f;
  const float arch = curvature * hw;
  const float thickness = 0.06f * width;

  PlateBuilder b;
  const int row = kAcross + 1;
  // The top and the underside: the same grid, the underside `thickness` lower.
  std::vector<glm::vec3> top;
  for (int layer = 0; layer < 2; ++layer) {
    const glm::vec3 facing(0.0f, 0.0f, layer == 0 ? -1.0f : 1.0f);
    const auto base = static_cast<std::uint32_t>(b.pos.size());
    for (int j = 0; j <= kAlong; ++j) {
      const float v = RowV(j);
      const NailOutlineSpan span = NailShapes::Span(shape, v);
      const float spanHalf = 0.5f * (span.right - span.left);
      for (int i = 0; i <= kAcross; ++i) {
        const float x = span.left + (span.right - span.left) * static_cast<float>(i) / kAcross;
        const float z = TopHeight(shape, x, v, spanHalf, arch, length, curvature) + (layer == 0 ? 0.0f : thickness);
        const glm::vec3 p(hw * x, length * v, z);
        b.Add(p, facing, {x * 0.5f + 0.5f, v});
        if (layer == 0) top.push_back(p);
      }
    }
    for (int j = 0; j < kAlong; ++j) {
      for (int i = 0; i < kAcross; ++i) {
        const std::uint32_t a = base + j * row + i;
        b.Quad(a, a + 1, a + row + 1, a + row);
      }
    }
  }
  // The rim: a band from the top's border down to the underside's, facing out of the outline.
  const std::vector<GridPoint> ring = Border(kAcross, kAlong);
  const auto n = ring.size();
  const auto rimBase = static_cast<std::uint32_t>(b.pos.size());
  const auto bottomOffset = static_cast<std::uint32_t>((kAlong + 1) * row);
  for (std::size_t k = 0; k < n; ++k) {
    const auto at = [&](std::size_t q) { return static_cast<std::uint32_t>(ring[q].j * row + ring[q].i); };
    const glm::vec3 prev = top[at((k + n - 1) % n)], next = top[at((k + 1) % n)];
    glm::vec2 t(next.x - prev.x, next.y - prev.y);
    glm::vec2 outward = glm::length(t) > 1e-12f ? glm::normalize(glm::vec2(-t.y, t.x)) : glm::vec2(0.0f, 1.0f);
    const glm::vec3 out(outward, 0.0f);
    const std::uint32_t ti = at(k);
    b.Add(b.pos[ti], out, b.uv[ti]);
    b.Add(b.pos[ti + bottomOffset], out, b.uv[ti]);
  }
  for (std::uint32_t k = 0; k < n; ++k) {
    const std::uint32_t a = rimBase + k * 2, c = rimBase + static_cast<std::uint32_t>((k + 1) % n) * 2;
    b.Quad(a, c, c + 1, a + 1);
  }

  auto mesh = std::make_shared<eng::Mesh>(std::string("Nail_") + NailShapes::ModelName(shape));
  const auto count = b.pos.size();
  mesh->SetVertices(std::move(b.pos));
  mesh->SetUVs(std::move(b.uv));
  mesh->SetColors(std::vector<eng::Color>(count, eng::Color(1.0f)));
  mesh->SetTriangles(std::move(b.tri), 0);
  mesh->RecalculateNormals();
  mesh->RecalculateTangents();
  mesh->RecalculateBounds();
  return mesh;
}
