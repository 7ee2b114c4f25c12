// Built-in meshes face outwards (front faces are clockwise, so a wrong winding would be culled)
// and the camera maps the left-handed world onto the screen the right way round.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"

namespace {

// Builds the primitive meshes and checks their geometry, then checks how a camera maps world
// points to the screen and back. A case pairs a name with a function that makes the mesh, so the
// mesh is built inside the running test and not while the cases are registered. The mesh test
// walks the triangles of submesh 0 and compares their winding with the stored normals, then checks
// normals, tangents and bounds per vertex. The camera test works on a fixed screen size, so its
// expected pixels can be worked out by hand.
struct PrimitiveCase {
  const char* name;
  std::function<std::shared_ptr<eng::Mesh>()> make;
};
void PrintTo(const PrimitiveCase& c, std::ostream* os) { *os << c.name; }

class PrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveTest, TrianglesFaceAlongTheirNormalsAndAttributesAreComplete) {
  auto mesh = GetParam().make();
  ASSERT_TRUE(mesh);
  const auto n = static_cast<std::size_t>(mesh->vertexCount());
  ASSERT_GT(n, 0u);
  EXPECT_EQ(mesh->normals().size(), n);
  EXPECT_EQ(mesh->uv().size(), n);
  EXPECT_EQ(mesh->tangents().size(), n);
  EXPECT_EQ(mesh->colors().size(), n);
  const auto& tri = mesh->GetTriangles(0);
  ASSERT_EQ(tri.size() % 3, 0u);
  int facingWrong = 0, faces = 0;
  for (std::size_t i = 0; i < tri.size(); i += 3) {
    // Fatal checks, because the indices are used to read the vertex and normal arrays just below.
    ASSERT_LT(tri[i], n);
    ASSERT_LT(tri[i + 1], n);
    ASSERT_LT(tri[i + 2], n);
    const auto& v = mesh->vertices();
    // The winding decides the direction of this vector. Corners (0,0,0), (0,1,0), (1,1,0) give
    // edges (0,1,0) and (1,1,0), whose cross product is (0,0,-1): clockwise when seen from -z,
    // facing -z.
    glm::vec3 face = glm::cross(v[tri[i + 1]] - v[tri[i]], v[tri[i + 2]] - v[tri[i]]);
    if (glm::length(face) < 1e-9f) continue;  // collapsed at a pole
    glm::vec3 normal = mesh->normals()[tri[i]] + mesh->normals()[tri[i + 1]] + mesh->normals()[tri[i + 2]];
    ++faces;
    // Just the sign matters, so neither vector is normalised. A face at right angles to its
    // normals counts as wrong too.
    if (glm::dot(face, normal) <= 0.0f) ++facingWrong;
  }
  // Without this a mesh made up entirely of collapsed triangles would pass.
  EXPECT_GT(faces, 0);
  EXPECT_EQ(facingWrong, 0);
  for (std::size_t i = 0; i < n; ++i) {
    EXPECT_NEAR(glm::length(mesh->normals()[i]), 1.0f, 1e-3f);
    EXPECT_NEAR(glm::dot(glm::vec3(mesh->tangents()[i]), mesh->normals()[i]), 0.0f, 1e-3f);
  }
  // The vertex is moved a ten-thousandth of the way to the centre first, so that one lying exactly
  // on the box does not fail through rounding.
  for (const auto& v : mesh->vertices()) EXPECT_TRUE(mesh->bounds.Contains(v + (mesh->bounds.center - v) * 1e-4f));
}

INSTANTIATE_TEST_SUITE_P(Meshes, PrimitiveTest,
                         ::testing::Values(PrimitiveCase{"Quad", [] { return eng::MeshBuilder::Quad(2, 1); }},
                                           PrimitiveCase{"Box", [] { return eng::MeshBuilder::Box({1, 2, 3}); }},
                                           PrimitiveCase{"Sphere", [] { return eng::MeshBuilder::Sphere(0.5f, 12, 8); }},
                                           PrimitiveCase{"Cylinder", [] { return eng::MeshBuilder::Cylinder(0.5f, 2, 16); }},
                                           PrimitiveCase{"Grid", [] { return eng::MeshBuilder::Grid(4, 2.0f); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MeshBuilder, QuadFacesMinusZ) {
  auto quad = eng::MeshBuilder::Quad();
  for (const auto& n : quad->normals()) EXPECT_EQ(n, glm::vec3(0, 0, -1));
}

TEST(CameraProjection, LeftHandedViewPutsPlusXOnTheRightAndRaysGoForward) {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  eng::Runtime rt(s);
  rt.input().SetScreenSize(540, 960);
  auto* obj = rt.scene().CreateObject("cam");
  obj->transform().localPosition = {0, 0, -10};
  auto* cam = obj->AddComponent<eng::Camera>();
  // The point straight ahead lands in the middle of 540 x 960, at (270, 480), and z is its
  // distance from the camera at -10.
  const glm::vec3 centre = cam->WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(centre.x, 270.0f, 1e-2f);
  EXPECT_NEAR(centre.y, 480.0f, 1e-2f);
  EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
  EXPECT_GT(cam->WorldToScreenPoint({1, 0, 0}).x, 270.0f);
  // Screen y grows upwards.
  EXPECT_GT(cam->WorldToScreenPoint({0, 1, 0}).y, 480.0f);
  // The z passed in is a distance in front of the camera, so the round trip needs one.
  const glm::vec3 back = cam->ScreenToWorldPoint({400, 700, 10});
  const glm::vec3 again = cam->WorldToScreenPoint(back);
  EXPECT_NEAR(again.x, 400.0f, 1e-2f);
  EXPECT_NEAR(again.y, 700.0f, 1e-2f);
  const eng::Ray ray = cam->ScreenPointToRay({270, 480});
  EXPECT_NEAR(ray.direction.z, 1.0f, 1e-4f);
  // The camera was given no tag here and is still found as the main one.
  EXPECT_EQ(eng::Camera::FindMain(rt), cam);
}

}  // namespace
