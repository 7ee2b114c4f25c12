// The nail plates: every shape is a closed, valid mesh whose uvs are laid out over the plate,
// the outlines have the character of their shape, and bad sizes fall back to a standard nail.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>

#include "content/hand/NailShapes.h"
#include "engine/core/Runtime.h"
#include "progress/GameEnums.h"
#include "tests/content_models/MeshChecks.h"

namespace {

// Builds nail plates and outlines through MakeNailMesh and NailShapes and measures them with small
// geometry helpers: triangle area, edge sharing, width at a height, polygon area. The
// parameterised suite checks mesh structure for each pair of shape and size, while the outline
// fixture compares shapes with one another at a single fixed size. The last tests pass unusable
// sizes and curvatures. A Runtime is started just where warnings are read back, since they are
// looked up in that runtime's memory log.
eng::RuntimeSettings QuietSettings() {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  return s;
}

// Here t is the position of the triangle's first corner in the index list, not the triangle's
// number, so it must be a multiple of 3. Half the cross product's length is never negative, so the
// winding does not show in the result.
float TriangleArea(const eng::Mesh& m, std::size_t t) {
  const auto& tri = m.GetTriangles(0);
  const auto& v = m.vertices();
  return 0.5f * glm::length(glm::cross(v[tri[t + 1]] - v[tri[t]], v[tri[t + 2]] - v[tri[t]]));
}

// Every edge of the surface, with corners welded by position, is shared by exactly two
// triangles: no holes, no flaps.
bool IsClosed(const eng::Mesh& m, float cell) {
  // Corners are keyed by rounded grid cell because vertices at one position may be stored several
  // times with different normals or uvs. Without welding, the edges between such copies would
  // count as open.
  std::map<std::tuple<long, long, long>, int> ids;
  const auto id = [&](const glm::vec3& p) {
    const auto key = std::make_tuple(std::lround(p.x / cell), std::lround(p.y / cell), std::lround(p.z / cell));
    // The new id is the map's size before insertion, giving 0, 1, 2 and so on. For a known cell
    // emplace changes nothing and returns the id already there.
    return ids.emplace(key, static_cast<int>(ids.size())).first->second;
  };
  std::map<std::pair<int, int>, int> edges;
  const auto& tri = m.GetTriangles(0);
  for (std::size_t t = 0; t + 2 < tri.size(); t += 3) {
    const int c[3] = {id(m.vertices()[tri[t]]), id(m.vertices()[tri[t + 1]]), id(m.vertices()[tri[t + 2]])};
    for (int e = 0; e < 3; ++e) {
      const int a = c[e], b = c[(e + 1) % 3];
      // The smaller id goes first, so edge 3-7 of one triangle and 7-3 of its neighbour raise the
      // same counter.
      ++edges[{std::min(a, b), std::max(a, b)}];
    }
  }
  for (const auto& [edge, count] : edges) {
    if (count != 2) return false;
  }
  // A mesh without triangles passes the loop above untested, so it is rejected here.
  return !edges.empty();
}

// Width of the plate (metres) in the slice of the mesh around height y.
float WidthNear(const eng::Mesh& m, float y, float band) {
  // The limits start crossed over, so a slice that catches no vertex ends with hi below lo and
  // gives width 0.
  float lo = 1e9f, hi = -1e9f;
  for (const auto& p : m.vertices()) {
    // Vertices alone are counted, not edges that cross the slice, so the band has to be wide
    // enough to catch some on both sides of the plate.
    if (std::abs(p.y - y) <= band) {
      lo = std::min(lo, p.x);
      hi = std::max(hi, p.x);
    }
  }
  return hi > lo ? hi - lo : 0.0f;
}

// Shoelace formula: the modulo joins the last point to the first, and the absolute value makes the
// direction of travel irrelevant. For a unit square the sum is 2 and the area 1.
float PolygonArea(const std::vector<glm::vec2>& pts) {
  float a = 0.0f;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    const glm::vec2 p = pts[i], q = pts[(i + 1) % pts.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return std::abs(a) * 0.5f;
}

// The name ends up in the generated test name, where GoogleTest accepts just letters, digits and
// underscores.
struct Size {
  const char* name;
  float length, width;
};

class NailMeshValidity : public ::testing::TestWithParam<std::tuple<NailShape, Size>> {};

TEST_P(NailMeshValidity, IsAClosedPlateWithUnitNormalsAndPlanarUvs) {
  const auto [shape, size] = GetParam();
  auto mesh = MakeNailMesh(shape, size.length, size.width, NailShapes::kDefaultCurvature);
  ASSERT_NE(mesh, nullptr);
  const auto& tri = mesh->GetTriangles(0);
  const auto n = static_cast<std::uint32_t>(mesh->vertexCount());
  ASSERT_GT(n, 0u);
  ASSERT_EQ(mesh->subMeshCount(), 1);
  ASSERT_EQ(tri.size() % 3, 0u);
  // Checked before any position is looked up through these indices; the array sizes below are
  // asserted for the same reason, as the loop indexes them by vertex.
  for (std::uint32_t i : tri) ASSERT_LT(i, n);
  ASSERT_EQ(mesh->normals().size(), n);
  ASSERT_EQ(mesh->uv().size(), n);
  ASSERT_EQ(mesh->tangents().size(), n);

  for (std::uint32_t i = 0; i < n; ++i) {
    const glm::vec3 p = mesh->vertices()[i];
    const glm::vec2 uv = mesh->uv()[i];
    ASSERT_NEAR(glm::length(mesh->normals()[i]), 1.0f, 1e-3f) << "vertex " << i;
    ASSERT_GE(uv.x, 0.0f);
    ASSERT_LE(uv.x, 1.0f);
    ASSERT_GE(uv.y, 0.0f);
    ASSERT_LE(uv.y, 1.0f);
    // Planar over the outline's box: u across (left to right), v from cuticle to tip.
    ASSERT_NEAR(uv.x, p.x / size.width + 0.5f, 1e-3f);
    ASSERT_NEAR(uv.y, p.y / size.length, 1e-3f);
    ASSERT_GE(p.y, -1e-6f);
    // The slack scales with the plate because the two tested lengths, 0.021 and 1.55, differ more
    // than seventyfold.
    ASSERT_LE(p.y, size.length * (1.0f + 1e-5f));
    ASSERT_LE(std::abs(p.x), size.width * 0.5f * (1.0f + 1e-5f));
  }
  float area = 0.0f;
  for (std::size_t t = 0; t < tri.size(); t += 3) {
    ASSERT_GT(TriangleArea(*mesh, t), 0.0f) << "degenerate triangle " << t / 3;
    area += TriangleArea(*mesh, t);
  }
  // Top and underside each cover about the outline (a little more for the arch).
  const float outline = PolygonArea(NailShapes::Outline(shape, size.length, size.width, 200));
  EXPECT_GT(area, 2.0f * outline * 0.97f);
  EXPECT_LT(area, 2.0f * outline * 1.5f);
  // The welding cell also follows the length: 1.55 gives a cell of 1.55e-5, far smaller than the
  // plate but coarse enough to absorb rounding.
  EXPECT_TRUE(IsClosed(*mesh, size.length * 1e-5f));
  // A closed surface can still be inside out; the sign of the volume depends on the winding and
  // catches that.
  EXPECT_GT(SignedVolume(*mesh), 0.0f);
  EXPECT_EQ(mesh->name, std::string("Nail_") + NailShapes::ModelName(shape));
}

TEST_P(NailMeshValidity, TopFacesMinusZAndArchesUpInTheMiddle) {
  const auto [shape, size] = GetParam();
  auto mesh = MakeNailMesh(shape, size.length, size.width, 0.5f);
  // The vertex highest above the plate (most negative z) is near the middle line, and the
  // normals there point towards -z.
  std::uint32_t top = 0;
  for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(mesh->vertexCount()); ++i) {
    if (mesh->vertices()[i].z < mesh->vertices()[top].z) top = i;
  }
  EXPECT_LT(std::abs(mesh->vertices()[top].x), size.width * 0.2f);
  EXPECT_LT(mesh->normals()[top].z, -0.7f);
  // With width 0.92 the arch is 0.46 × 0.5 = 0.23, and the plate must reach at least 90% of it,
  // 0.207.
  EXPECT_GT(-mesh->bounds.min().z, size.width * 0.5f * 0.5f * 0.9f);  // arch = curvature × half width
}

INSTANTIATE_TEST_SUITE_P(AllShapes, NailMeshValidity,
                         ::testing::Combine(::testing::ValuesIn(NailShapes::All()),
                                            ::testing::Values(Size{"OnTheHand", 0.021f, 0.013f},
                                                              Size{"WorkedNail", 1.55f, 0.92f})),
                         [](const auto& info) {
                           return std::string(ToString(std::get<0>(info.param))) + "_" + std::get<1>(info.param).name;
                         });

// ---- the outlines -------------------------------------------------------------------------

class NailOutlines : public ::testing::Test {
 protected:
  static constexpr float kLength = 1.5f, kWidth = 1.0f;
  std::shared_ptr<eng::Mesh> Make(NailShape shape) { return MakeNailMesh(shape, kLength, kWidth, 0.35f); }
  // v is a fraction of the length. For v = 0.8 the slice is centred on y = 1.2 and reaches 0.018
  // to each side. A new mesh is built on each call.
  float Width(NailShape shape, float v) { return WidthNear(*Make(shape), v * kLength, 0.012f * kLength); }
};

TEST_F(NailOutlines, StilettoIsLongerPointedThanOval) {
  EXPECT_LT(Width(NailShape::Stiletto, 0.8f), Width(NailShape::Oval, 0.8f));
  EXPECT_LT(Width(NailShape::Stiletto, 0.95f), 0.15f * kWidth);
  EXPECT_GT(Width(NailShape::Oval, 0.9f), 0.35f * kWidth);
  EXPECT_LT(PolygonArea(NailShapes::Outline(NailShape::Stiletto, kLength, kWidth)),
            PolygonArea(NailShapes::Outline(NailShape::Oval, kLength, kWidth)));
}

TEST_F(NailOutlines, FlatTippedShapesKeepTheirWidthToTheEnd) {
  // The slice runs from 1.4595 to 1.4955, so it stops just short of the tip at 1.5 and does not
  // measure the end row itself.
  const float coffin = Width(NailShape::Coffin, 0.985f);
  const float square = Width(NailShape::Stiletto_Square, 0.985f);
  const float edge = Width(NailShape::Edge, 0.985f);
  EXPECT_GT(coffin, 0.4f * kWidth);
  EXPECT_GT(square, 0.2f * kWidth);
  EXPECT_LT(square, coffin);
  EXPECT_GT(edge, 0.05f * kWidth);
  EXPECT_LT(edge, square);
  // A pointed tip, by contrast, has closed up.
  EXPECT_LT(Width(NailShape::Stiletto, 0.985f), 0.06f * kWidth);
  EXPECT_LT(Width(NailShape::Mountain_Peak, 0.985f), 0.06f * kWidth);
}

TEST_F(NailOutlines, MountainPeakHasSquareSidesUnderItsPeak) {
  EXPECT_GT(Width(NailShape::Mountain_Peak, 0.6f), 0.9f * kWidth);
  EXPECT_LT(Width(NailShape::Stiletto, 0.6f), 0.8f * kWidth);
  // Averaging left and right finds the middle of the span even where it has narrowed to a point.
  const NailOutlineSpan peak = NailShapes::Span(NailShape::Mountain_Peak, 1.0f);
  EXPECT_NEAR(0.5f * (peak.left + peak.right), 0.0f, 1e-4f);
}

TEST_F(NailOutlines, LipstickTipSlantsTowardsTheLeft) {
  for (float v : {0.8f, 0.9f, 0.97f}) {
    const NailOutlineSpan s = NailShapes::Span(NailShape::Lipstick, v);
    EXPECT_LT(0.5f * (s.left + s.right), -0.05f) << "v " << v;
    EXPECT_LT(s.left, s.right);
  }
  // Symmetric shapes are centred everywhere.
  for (NailShape shape : NailShapes::All()) {
    if (shape == NailShape::Lipstick) continue;
    const NailOutlineSpan s = NailShapes::Span(shape, 0.9f);
    EXPECT_NEAR(s.left, -s.right, 1e-5f) << ToString(shape);
  }
}

// A filed free edge bulges outwards all the way to the tip: the outline turns one way only there.
// A reflex turn is a hook or a notch, which shows its dark rim as a speck at the tip.
TEST_F(NailOutlines, EveryFreeEdgeIsConvexToTheTip) {
  for (NailShape shape : NailShapes::All()) {
    SCOPED_TRACE(ToString(shape));
    const auto outline = NailShapes::Outline(shape, kLength, kWidth, 400);
    const std::size_t n = outline.size();
    for (std::size_t k = 0; k < n; ++k) {
      const glm::vec2 a = outline[(k + n - 1) % n], b = outline[k], c = outline[(k + 1) % n];
      if (b.y < 0.6f * kLength) continue;
      const glm::vec2 in = b - a, out = c - b;
      // Up the left side, over the tip and down the right: clockwise, so every turn is to the right
      // (a straight edge may waver by a degree).
      const float turn = in.x * out.y - in.y * out.x;
      EXPECT_LE(turn, 0.02f * glm::length(in) * glm::length(out))
          << "turns back at (" << b.x << ", " << b.y << ")";
    }
  }
}

TEST_F(NailOutlines, EdgeHasARidgeAlongItsFreeEdge) {
  // Height of the top above its sides near the tip: the Edge's ridge stands up further than a
  // plain C-curve of the same width.
  const auto rise = [&](NailShape shape) {
    auto mesh = Make(shape);
    // Up is -z, so the highest point is the smallest z. Starting from 0 keeps the returned rise
    // from going negative.
    float high = 0.0f;
    for (const auto& p : mesh->vertices()) {
      if (p.y > 0.85f * kLength && p.y < 0.9f * kLength) high = std::min(high, p.z);
    }
    return -high;
  };
  EXPECT_GT(rise(NailShape::Edge), rise(NailShape::Stiletto_Square) * 1.2f);
}

TEST_F(NailOutlines, EveryOutlineStartsNarrowAtTheCuticleAndIsClosedUp) {
  for (NailShape shape : NailShapes::All()) {
    SCOPED_TRACE(ToString(shape));
    const NailOutlineSpan cuticle = NailShapes::Span(shape, 0.0f), bed = NailShapes::Span(shape, 0.2f);
    EXPECT_LT(cuticle.right - cuticle.left, bed.right - bed.left);
    EXPECT_GT(cuticle.right - cuticle.left, 0.0f);
    const auto outline = NailShapes::Outline(shape, kLength, kWidth, 32);
    // With 32 steps each side has 33 points, 66 in all. The first side therefore ends at index 32,
    // which must lie at the tip.
    EXPECT_EQ(outline.size(), 66u);
    EXPECT_FLOAT_EQ(outline.front().y, 0.0f);
    EXPECT_FLOAT_EQ(outline[32].y, kLength);
  }
}

TEST(NailShapeNames, ModelNamesDropTheUnderscores) {
  EXPECT_STREQ(NailShapes::ModelName(NailShape::Mountain_Peak), "MountainPeak");
  EXPECT_STREQ(NailShapes::ModelName(NailShape::Stiletto_Square), "StilettoSquare");
  EXPECT_STREQ(NailShapes::ModelName(NailShape::Oval), "Oval");
}

// ---- bad input ------------------------------------------------------------------------------

TEST(NailMeshInput, UnusableSizesFallBackToAStandardNailWithAWarning) {
  eng::Runtime rt(QuietSettings());
  // One bad value at a time, next to a usable one: zero, negative and NaN. NaN needs its own case
  // because a test such as length <= 0 is false for it.
  for (auto [length, width] : {std::pair{0.0f, 0.013f}, std::pair{0.02f, -1.0f}, std::pair{NAN, 0.01f}}) {
    // Clearing the log each round keeps an earlier case's warning from satisfying this one.
    rt.memoryLog().Clear();
    auto mesh = MakeNailMesh(NailShape::Coffin, length, width, 0.3f);
    ASSERT_GT(mesh->vertexCount(), 0);
    EXPECT_TRUE(rt.memoryLog().Contains(eng::LogLevel::Warning, "Nail mesh Coffin"));
    // A height between 1 and 3 cm shows that the fallback size was used; a NaN height would fail
    // both comparisons.
    EXPECT_GT(mesh->bounds.size().y, 0.01f);
    EXPECT_LT(mesh->bounds.size().y, 0.03f);
  }
  rt.memoryLog().Clear();
  // Usable sizes must stay silent, which ties the warnings above to the bad input.
  MakeNailMesh(NailShape::Coffin, 0.02f, 0.013f, 0.3f);
  EXPECT_EQ(rt.memoryLog().Count("Nail mesh"), 0);
}

TEST(NailMeshInput, CurvatureIsClampedAndZeroIsFlat) {
  auto flat = MakeNailMesh(NailShape::Oval, 1.5f, 1.0f, 0.0f);
  auto under = MakeNailMesh(NailShape::Oval, 1.5f, 1.0f, -3.0f);
  auto full = MakeNailMesh(NailShape::Oval, 1.5f, 1.0f, 1.0f);
  auto over = MakeNailMesh(NailShape::Oval, 1.5f, 1.0f, 7.0f);
  auto nan = MakeNailMesh(NailShape::Oval, 1.5f, 1.0f, NAN);
  EXPECT_NEAR(flat->bounds.size().z, 0.06f, 1e-4f);  // just the thickness
  // Exact equality, without tolerance: -3 has to give the very same vertices as 0, and 7 the same
  // as 1.
  EXPECT_EQ(under->vertices(), flat->vertices());
  EXPECT_EQ(over->vertices(), full->vertices());
  // At curvature 1 the arch alone is half the width, 0.5, and the thickness comes on top.
  EXPECT_GT(full->bounds.size().z, 0.5f);
  // Clamping by comparison lets NaN through, so NaN curvature is checked separately for finite
  // heights.
  for (const auto& p : nan->vertices()) ASSERT_TRUE(std::isfinite(p.z));
}

}  // namespace
