// The simple nail plate of props and the demo: a closed, outward-facing plate whose top looks
// the same way as a quad (-z), as wide as asked, with planar uvs over its outline.
#include <gtest/gtest.h>

#include "content/hand/NailPlateBuilder.h"
#include "tests/content_models/MeshChecks.h"

namespace {

struct PlateCase {
  const char* name;
  NailShapeParams params;
};
void PrintTo(const PlateCase& c, std::ostream* os) { *os << c.name; }

NailShapeParams Params(float width, float length, float tipRoundness, int across, int along) {
  NailShapeParams p;
  p.width = width;
  p.length = length;
  p.tipRoundness = tipRoundness;
  p.segmentsAcross = across;
  p.segmentsAlong = along;
  return p;
}

class NailPlate : public ::testing::TestWithParam<PlateCase> {};

TEST_P(NailPlate, IsClosedFacesOutAndFitsItsSize) {
  const NailShapeParams& p = GetParam().params;
  auto mesh = NailPlateBuilder::Build(p);
  ASSERT_TRUE(mesh);
  const auto n = static_cast<std::size_t>(mesh->vertexCount());
  ASSERT_GT(n, 0u);
  EXPECT_EQ(mesh->normals().size(), n);
  EXPECT_EQ(mesh->uv().size(), n);
  EXPECT_EQ(mesh->tangents().size(), n);
  EXPECT_GT(SignedVolume(*mesh), 0.0f);  // inside-out plates would be culled away
  EXPECT_NEAR(mesh->bounds.size().x, p.width, 1e-3f);
  EXPECT_LE(mesh->bounds.size().y, p.length + 1e-3f);
  for (const auto& uv : mesh->uv()) {
    EXPECT_GE(uv.x, -1e-4f);
    EXPECT_LE(uv.x, 1.0f + 1e-4f);
    EXPECT_GE(uv.y, -1e-4f);
    EXPECT_LE(uv.y, 1.0f + 1e-4f);
  }
  // The vertex nearest the middle of the top surface points towards -z.
  const glm::vec3 mid(0, p.length * 0.5f, -1);
  float best = 1e9f;
  glm::vec3 normal(0);
  for (std::size_t i = 0; i < n; ++i) {
    const float d = glm::distance(mesh->vertices()[i], mid);
    if (d < best) {
      best = d;
      normal = mesh->normals()[i];
    }
  }
  EXPECT_LT(normal.z, -0.9f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, NailPlate,
                         ::testing::Values(PlateCase{"Standard", NailShapeParams{}},
                                           PlateCase{"SquareTipWide", Params(1.6f, 1.0f, 0.0f, 24, 32)},
                                           // Too few segments are raised to the least that makes a plate.
                                           PlateCase{"Coarse", Params(0.8f, 1.2f, 1.0f, 1, 0)}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
