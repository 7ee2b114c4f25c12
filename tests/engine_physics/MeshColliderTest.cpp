// Mesh colliders follow code that rewrites their mesh: moved vertices (refit), a new triangle
// list (rebuild), a swapped mesh, and meshes that are broken.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/core/GameObject.h"

namespace {

using physics_test::Grid;
using physics_test::PhysicsTest;

class DeformingMeshTest : public PhysicsTest {
 protected:
  DeformingMeshTest() : mesh_(Grid(8, 4.0f)), collider_(MeshAt("blob", {0, 0, 0}, mesh_)) {}

  // Lifts every vertex within `radius` of (x, z) to height y, the way the blob shaping does.
  void Lift(float x, float z, float radius, float y) {
    for (glm::vec3& v : mesh_->MutableVertices()) {
      if (glm::distance(glm::vec2(v.x, v.z), glm::vec2(x, z)) <= radius) v.y = y;
    }
    mesh_->MarkChanged();
  }
  bool Probe(const glm::vec3& from, float radius, float maxDistance, eng::RaycastHit& hit) {
    return eng::Physics::SphereCast(from, radius, {0, -1, 0}, hit, maxDistance);
  }

  std::shared_ptr<eng::Mesh> mesh_;
  eng::MeshCollider* collider_;
};

TEST_F(DeformingMeshTest, CastsFindTheNewShapeAfterVerticesMove) {
  eng::RaycastHit hit;
  // A short probe above the flat mesh misses...
  EXPECT_FALSE(Probe({0, 5, 0}, 0.1f, 3.0f, hit));
  // ...until a bump is pushed up under it, found in the same frame without a step.
  Lift(0, 0, 0.6f, 2.5f);
  ASSERT_TRUE(Probe({0, 5, 0}, 0.1f, 3.0f, hit));
  EXPECT_NEAR(hit.distance, 2.4f, 1e-2f);
  EXPECT_EQ(hit.collider, collider_);
  // Beside the bump the surface is still flat.
  ASSERT_TRUE(Probe({1.5f, 5, 1.5f}, 0.1f, 10.0f, hit));
  EXPECT_NEAR(hit.distance, 4.9f, 1e-2f);
  // Flattened again: the probe misses again, also after a physics step.
  Lift(0, 0, 0.6f, 0.0f);
  Steps(1);
  EXPECT_FALSE(Probe({0, 5, 0}, 0.1f, 3.0f, hit));
  // Lowered out of reach of a ray that used to hit.
  ASSERT_TRUE(eng::Physics::Raycast({{0, 5, 0}, {0, -1, 0}}, hit, 6.0f));
  for (glm::vec3& v : mesh_->MutableVertices()) v.y = -3.0f;
  mesh_->MarkChanged();
  EXPECT_FALSE(eng::Physics::Raycast({{0, 5, 0}, {0, -1, 0}}, hit, 6.0f));
  ASSERT_TRUE(eng::Physics::Raycast({{0, 5, 0}, {0, -1, 0}}, hit, 9.0f));
  EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);
}

TEST_F(DeformingMeshTest, VerticesMovedFarOutsideTheOldBoundsAreStillFound) {
  for (glm::vec3& v : mesh_->MutableVertices()) v += glm::vec3(40, 20, -30);
  mesh_->MarkChanged();
  eng::RaycastHit hit;
  EXPECT_FALSE(eng::Physics::Raycast({{0, 5, 0}, {0, -1, 0}}, hit));
  ASSERT_TRUE(eng::Physics::Raycast({{40.3f, 30, -30.2f}, {0, -1, 0}}, hit));
  EXPECT_NEAR(hit.distance, 10.0f, 1e-3f);
  EXPECT_NEAR(hit.textureCoord.x, 0.3f / 4 + 0.5f, 1e-4f);
}

TEST_F(DeformingMeshTest, ANewTriangleListRebuildsTheShape) {
  // Keep only the triangles of the half with x < 0.
  std::vector<std::uint32_t> kept;
  const auto& tris = mesh_->GetTriangles();
  for (std::size_t i = 0; i < tris.size(); i += 3) {
    const float cx = (mesh_->vertices()[tris[i]].x + mesh_->vertices()[tris[i + 1]].x + mesh_->vertices()[tris[i + 2]].x) / 3;
    if (cx < 0) kept.insert(kept.end(), {tris[i], tris[i + 1], tris[i + 2]});
  }
  mesh_->SetTriangles(kept);
  eng::RaycastHit hit;
  EXPECT_FALSE(eng::Physics::Raycast({{1, 5, 0}, {0, -1, 0}}, hit));
  ASSERT_TRUE(eng::Physics::Raycast({{-1, 5, 0}, {0, -1, 0}}, hit));
  ASSERT_GE(hit.triangleIndex, 0);
  EXPECT_LT(hit.triangleIndex, static_cast<int>(kept.size() / 3));
}

TEST_F(DeformingMeshTest, SwappingOrClearingTheMeshTakesEffect) {
  eng::RaycastHit hit;
  collider_->sharedMesh = Grid(2, 20.0f);
  ASSERT_TRUE(eng::Physics::Raycast({{8, 5, 8}, {0, -1, 0}}, hit));  // only the bigger mesh reaches here
  collider_->sharedMesh = nullptr;
  EXPECT_FALSE(eng::Physics::Raycast({{0, 5, 0}, {0, -1, 0}}, hit));
  collider_->sharedMesh = mesh_;
  EXPECT_TRUE(eng::Physics::Raycast({{0, 5, 0}, {0, -1, 0}}, hit));
}

TEST_F(PhysicsTest, BrokenMeshesLeaveAnEmptyColliderAndALogLine) {
  auto bad = std::make_shared<eng::Mesh>("cracked");
  bad->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
  bad->SetTriangles({0, 1, 7});
  MeshAt("broken", {0, 0, 0}, bad);
  auto empty = std::make_shared<eng::Mesh>("nothing");
  MeshAt("empty", {0, 0, 0}, empty);
  Box("floor", {0, -2, 0});
  eng::RaycastHit hit;
  ASSERT_TRUE(eng::Physics::Raycast({{0.2f, 5, 0.2f}, {0, -1, 0}}, hit));
  EXPECT_EQ(hit.gameObject()->name(), "floor");
  EXPECT_TRUE(rt_.memoryLog().Contains(eng::LogLevel::Error, "cracked"));
  // Repaired, it collides.
  bad->SetTriangles({0, 2, 1});
  ASSERT_TRUE(eng::Physics::Raycast({{0.2f, 5, 0.2f}, {0, -1, 0}}, hit));
  EXPECT_EQ(hit.gameObject()->name(), "broken");
  Steps(3);  // stepping with them is fine too
}

TEST_F(PhysicsTest, ConvexMeshCollidesAsItsHull) {
  // A "V" shaped strip: its hull closes the gap between the arms.
  auto vee = std::make_shared<eng::Mesh>("vee");
  vee->SetVertices({{-1, 1, -1}, {-1, 1, 1}, {0, 0, -1}, {0, 0, 1}, {1, 1, -1}, {1, 1, 1}});
  vee->SetTriangles({0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5});
  eng::MeshCollider* exact = MeshAt("exact", {0, 0, 0}, vee);
  eng::RaycastHit hit;
  ASSERT_TRUE(eng::Physics::Raycast({{0, 5, 0}, {0, -1, 0}}, hit));
  EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);  // down to the bottom of the V
  exact->convex = true;
  ASSERT_TRUE(eng::Physics::Raycast({{0, 5, 0}, {0, -1, 0}}, hit));
  EXPECT_NEAR(hit.distance, 4.0f, 2e-2f);  // the lid of the hull
  EXPECT_EQ(hit.triangleIndex, -1);
}

}  // namespace
