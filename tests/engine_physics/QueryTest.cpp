// Ray and sphere casts and sphere overlaps: what they hit, how far, with which normal; what they
// see of triggers, layers, transforms moved this frame, and mesh triangles.
#include <cmath>

#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/core/GameObject.h"

namespace {

using physics_test::Grid;
using physics_test::PhysicsTest;

constexpr float kInf = eng::kInfiniteDistance;

// One row of the table. For a miss, distance and normal are not read and can stay zero.
struct CastCase {
  const char* name;
  glm::vec3 origin;
  glm::vec3 direction;
  float radius;  // 0: a ray
  float maxDistance;
  const char* target;  // object expected to be hit, "" for a miss
  // Travel of the ray's tip or of the sphere's centre, not of the sphere's surface: radius 0.5
  // from y = 5 onto a top at y = 1 gives 3.5.
  float distance;
  glm::vec3 normal;
  float tolerance = 2e-3f;  // of the distance
};
// GoogleTest finds this overload through the argument's type and prints the case name in place of
// the struct's raw bytes.
void PrintTo(const CastCase& c, std::ostream* os) { *os << c.name; }

// A 2x2x2 box at the origin, a unit sphere at x=10, a flat 4x4 mesh at x=20 and a capsule
// (radius 0.5, height 3, upright) at x=30.
class CastTableTest : public PhysicsTest, public ::testing::WithParamInterface<CastCase> {
 protected:
  // The targets stand ten apart along x, so a cast aimed at one does not brush a neighbour. Moving
  // one means redoing the origins in the table below.
  CastTableTest() {
    Box("box", {0, 0, 0}, {2, 2, 2});
    Sphere("sphere", {10, 0, 0}, 1.0f);
    MeshAt("mesh", {20, 0, 0}, Grid(4, 4.0f));
    Object("capsule", {30, 0, 0})->AddComponent<eng::CapsuleCollider>(0.5f, 3.0f, 1);
  }
};

TEST_P(CastTableTest, HitsTheExpectedColliderAtTheExpectedDistance) {
  const CastCase& c = GetParam();
  eng::RaycastHit hit;
  const eng::Ray ray{c.origin, c.direction};
  // Both calls fill the same hit, so the checks below serve rays and spheres alike.
  const bool found = c.radius > 0 ? eng::Physics::SphereCast(ray, c.radius, hit, c.maxDistance)
                                  : eng::Physics::Raycast(ray, hit, c.maxDistance);
  if (std::string(c.target).empty()) {
    // On a wrong hit the collider is tested before its name is read, so the message can be built
    // even when hit was left unset.
    EXPECT_FALSE(found) << "hit " << (hit.collider ? hit.gameObject()->name() : "?") << " at " << hit.distance;
    return;
  }
  // Stops the case here on a miss, since the next line reaches through hit to its object.
  ASSERT_TRUE(found);
  EXPECT_EQ(hit.gameObject()->name(), c.target);
  EXPECT_NEAR(hit.distance, c.distance, c.tolerance);
  // The length of the difference checks all three components at once; for unit vectors 0.02 is a
  // little over one degree.
  EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0.0f, 2e-2f)
      << hit.normal.x << " " << hit.normal.y << " " << hit.normal.z;
  // The reported point lies where the cast says: on the ray, or one radius from the swept centre.
  const glm::vec3 centre = c.origin + glm::normalize(c.direction) * hit.distance;
  // The direction has to be normalised for this to hold: with {0, -2, 0} the hit is still reported
  // at 4 world units, not at 2 lengths of the direction.
  EXPECT_NEAR(glm::distance(hit.point, centre), c.radius, 2e-2f);
}

// Some of the numbers: grazing the box edge, the centre passes 0.4 outside it, so at radius 0.5 it
// stops 0.3 above the top (0.3² + 0.4² = 0.5²), at y = 1.3 after 3.7, with normal {0, 0.3, 0.4} /
// 0.5. Off the sphere's centre by 0.6 the surface is 0.8 high, so 5 - 0.8 = 4.2. The slanted
// sphere sinks 2.75 on a 45 degree path, which is 2.75 * sqrt(2) long. The capsule's end is half
// its height up: 5 - 1.5 = 3.5.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CastTableTest,
    ::testing::Values(
        CastCase{"RayOntoBoxTop", {0, 5, 0}, {0, -1, 0}, 0, kInf, "box", 4.0f, {0, 1, 0}},
        CastCase{"RayOntoBoxSide", {-5, 0.5f, 0.3f}, {1, 0, 0}, 0, kInf, "box", 4.0f, {-1, 0, 0}},
        CastCase{"RayPastBoxEdge", {0, 5, 1.5f}, {0, -1, 0}, 0, kInf, "", 0, {}},
        CastCase{"RayStopsShortOfBox", {0, 5, 0}, {0, -1, 0}, 0, 3.9f, "", 0, {}},
        CastCase{"RayDirectionNeedNotBeUnit", {0, 5, 0}, {0, -2, 0}, 0, kInf, "box", 4.0f, {0, 1, 0}},
        CastCase{"RayFromFarAwayWithoutLimit", {0, 100, 0}, {0, -1, 0}, 0, kInf, "box", 99.0f, {0, 1, 0}},
        CastCase{"RayPointingAway", {0, 5, 0}, {0, 1, 0}, 0, kInf, "", 0, {}},
        CastCase{"SphereOntoBoxTop", {0, 5, 0}, {0, -1, 0}, 0.5f, kInf, "box", 3.5f, {0, 1, 0}},
        // Box edges are rounded a little (by Bullet's margin).
        CastCase{"SphereGrazesBoxEdge", {0, 5, 1.4f}, {0, -1, 0}, 0.5f, kInf, "box", 3.7f, {0, 0.6f, 0.8f}, 1e-2f},
        CastCase{"SphereMissesBoxEdge", {0, 5, 1.6f}, {0, -1, 0}, 0.5f, kInf, "", 0, {}},
        CastCase{"SphereStopsShortOfBox", {0, 5, 0}, {0, -1, 0}, 0.5f, 3.4f, "", 0, {}},
        CastCase{"RayOntoSphereTop", {10, 5, 0}, {0, -1, 0}, 0, kInf, "sphere", 4.0f, {0, 1, 0}},
        CastCase{"RayOntoSphereOffCentre", {10.6f, 5, 0}, {0, -1, 0}, 0, kInf, "sphere", 4.2f, {0.6f, 0.8f, 0}},
        CastCase{"SphereOntoSphere", {10, 5, 0}, {0, -1, 0}, 0.5f, kInf, "sphere", 3.5f, {0, 1, 0}},
        CastCase{"RayOntoMeshFromAbove", {20.5f, 3, 0.5f}, {0, -1, 0}, 0, kInf, "mesh", 3.0f, {0, 1, 0}},
        CastCase{"RayOntoMeshFromBelow", {20.5f, -3, 0.5f}, {0, 1, 0}, 0, kInf, "mesh", 3.0f, {0, -1, 0}},
        CastCase{"RayBesideMesh", {22.5f, 3, 0}, {0, -1, 0}, 0, kInf, "", 0, {}},
        CastCase{"SphereOntoMesh", {20.5f, 3, 0.5f}, {0, -1, 0}, 0.25f, kInf, "mesh", 2.75f, {0, 1, 0}},
        CastCase{"SphereSlantedOntoMesh", {19, 3, 0}, {1, -1, 0}, 0.25f, kInf, "mesh", 2.75f * std::sqrt(2.0f), {0, 1, 0}},
        CastCase{"RayOntoCapsuleSide", {25, 0, 0}, {1, 0, 0}, 0, kInf, "capsule", 4.5f, {-1, 0, 0}},
        CastCase{"RayOntoCapsuleEnd", {30, 5, 0}, {0, -1, 0}, 0, kInf, "capsule", 3.5f, {0, 1, 0}},
        CastCase{"SphereOntoCapsuleSide", {25, 0.2f, 0}, {1, 0, 0}, 0.5f, kInf, "capsule", 4.0f, {-1, 0, 0}}),
    [](const ::testing::TestParamInfo<CastCase>& info) { return std::string(info.param.name); });

// --- the object's pose and scale ----------------------------------------------------------------

TEST_F(PhysicsTest, CollidersFollowTheirObjectsScaleRotationAndCentre) {
  // Each pose below is queried without a physics step in between, so the casts themselves have to
  // pick up the change of scale, rotation or centre.
  eng::BoxCollider* box = Box("box", {0, 0, 0}, {2, 2, 2});
  eng::RaycastHit hit;
  box->transform().localScale = {2, 1, 1};
  ASSERT_TRUE(eng::Physics::Raycast({{-5, 0, 0}, {1, 0, 0}}, hit));
  EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);  // the scaled box reaches x = -2

  box->transform().localScale = {1, 1, 1};
  box->transform().SetLocalEulerAngles({0, 45, 0});
  // An edge now points at the ray; just beside it the slanted face is hit.
  ASSERT_TRUE(eng::Physics::Raycast({{-5, 0, 0.2f}, {1, 0, 0}}, hit));
  // The turned box has its edge at x = -sqrt(2). At z = 0.2 a 45 degree face has receded by the
  // same 0.2, so the ray meets it at x = -1.214 after 3.786.
  EXPECT_NEAR(hit.distance, 5.0f - (std::sqrt(2.0f) - 0.2f), 1e-3f);
  // Passing on the +z side of the edge selects the face that leans towards -x and +z. A ray
  // straight at the edge would leave the choice of face open.
  EXPECT_NEAR(glm::distance(hit.normal, glm::vec3(-std::sqrt(0.5f), 0, std::sqrt(0.5f))), 0.0f, 1e-3f);

  box->transform().SetLocalEulerAngles({0, 0, 0});
  box->center = {0, 0, 3};  // the shape moves off the object's origin
  // The box now spans z = 2 to 4, so the ray along z = 0 passes it, while the one along z = 3
  // meets the face at x = -1.
  EXPECT_FALSE(eng::Physics::Raycast({{-5, 0, 0}, {1, 0, 0}}, hit));
  ASSERT_TRUE(eng::Physics::Raycast({{-5, 0, 3}, {1, 0, 0}}, hit));
  EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
}

TEST_F(PhysicsTest, QueriesSeeAnObjectMovedEarlierInTheSameFrame) {
  eng::BoxCollider* box = Box("box", {0, 0, 0});
  eng::RaycastHit hit;
  const eng::Ray ray{{5, 5, 0}, {0, -1, 0}};
  // The box reaches only to x = 0.5, so the ray down x = 5 has nothing to hit until the move.
  EXPECT_FALSE(eng::Physics::Raycast(ray, hit));
  box->transform().localPosition = {5, 0, 0};  // no step in between
  ASSERT_TRUE(eng::Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.collider, box);
  // A parent moving carries the collider along.
  eng::GameObject* holder = Object("holder", {0, 0, 0});
  box->transform().SetParent(&holder->transform(), false);
  // Set after the reparenting, so the box sits exactly on the holder, at the origin, and the ray
  // misses again.
  box->transform().localPosition = {0, 0, 0};
  EXPECT_FALSE(eng::Physics::Raycast(ray, hit));
  holder->transform().localPosition = {5, -1, 0};
  ASSERT_TRUE(eng::Physics::Raycast(ray, hit));
  // The holder is at y = -1, which puts the top of the unit box at -0.5: 5 + 0.5 = 5.5.
  EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
  // Disabled colliders are gone from the world.
  box->SetEnabled(false);
  EXPECT_FALSE(eng::Physics::Raycast(ray, hit));
  box->SetEnabled(true);
  EXPECT_TRUE(eng::Physics::Raycast(ray, hit));
}

TEST_F(PhysicsTest, AutoSyncOffWaitsForSyncTransforms) {
  eng::BoxCollider* box = Box("box", {0, 0, 0});
  // From here a query uses the poses last handed to the physics world and does not read the
  // transforms itself.
  physics_.autoSyncTransforms = false;
  eng::RaycastHit hit;
  box->transform().localPosition = {5, 0, 0};
  // The box is still at the origin as far as the cast can tell, although its transform already
  // says x = 5.
  EXPECT_FALSE(eng::Physics::Raycast({{5, 5, 0}, {0, -1, 0}}, hit));
  eng::Physics::SyncTransforms();
  EXPECT_TRUE(eng::Physics::Raycast({{5, 5, 0}, {0, -1, 0}}, hit));
}

// --- all hits, overlaps ---------------------------------------------------------------------------

TEST_F(PhysicsTest, CastAllReportsEachColliderOnceNearestFirst) {
  // Made in an order unlike their distances along the cast.
  Box("middle", {0, 3, 0});
  // With unit boxes the tops lie at 6.5, 3.5 and 0.5 and the floor at -2, so from y = 10 a ray
  // meets them after 3.5, 6.5, 9.5 and 12.
  Box("far", {0, 0, 0});
  Box("near", {0, 6, 0});
  MeshAt("floor", {0, -2, 0}, Grid(8, 4.0f));  // many triangles under the cast: still one hit
  for (float radius : {0.0f, 0.3f}) {
    const auto hits = radius > 0 ? eng::Physics::SphereCastAll({{0, 10, 0}, {0, -1, 0}}, radius)
                                 : eng::Physics::RaycastAll({{0, 10, 0}, {0, -1, 0}});
    // Must be an assertion that stops the test, because the entries are indexed right below.
    ASSERT_EQ(hits.size(), 4u) << "radius " << radius;
    EXPECT_EQ(hits[0].gameObject()->name(), "near");
    EXPECT_EQ(hits[1].gameObject()->name(), "middle");
    EXPECT_EQ(hits[2].gameObject()->name(), "far");
    EXPECT_EQ(hits[3].gameObject()->name(), "floor");
    // A sphere's centre stops one radius earlier than the ray, here 3.2 instead of 3.5, and the
    // order of the hits stays the same.
    EXPECT_NEAR(hits[0].distance, 3.5f - radius, 1e-3f);
    EXPECT_NEAR(hits[3].distance, 12.0f - radius, 1e-3f);
  }
  // A limit of 7 ends at y = 3: the tops at 3.5 and 6.5 along the ray are reached, the one at 9.5
  // is not.
  EXPECT_EQ(eng::Physics::RaycastAll({{0, 10, 0}, {0, -1, 0}}, 7.0f).size(), 2u);
}

TEST_F(PhysicsTest, SphereCastSkipsWhatItStartsInside) {
  // Four units wide, this box holds the whole starting sphere. Reporting it would give a hit
  // before the sphere has moved and hide the box below.
  Box("around", {0, 0, 0}, {4, 4, 4});
  Box("below", {0, -10, 0});
  eng::RaycastHit hit;
  ASSERT_TRUE(eng::Physics::SphereCast({0, 0, 0}, 0.5f, {0, -1, 0}, hit));
  EXPECT_EQ(hit.gameObject()->name(), "below");
  // The lower box has its top at y = -9.5 and the centre stops 0.5 above that, at -9.
  EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
}

TEST_F(PhysicsTest, OverlapSphereFindsTouchingCollidersOnly) {
  // Measured from the query's centre at x = 0.8 with radius 0.9: this box's face is 0.3 away, the
  // small sphere lies wholly inside, the floor is 0.8 below, the box at x = 3 starts 1.7 away and
  // the deep sheet is 3 below.
  Box("touching", {0, 0, 0});
  Sphere("inside", {0.5f, 0, 0}, 0.1f);
  Box("apart", {3, 0, 0});
  MeshAt("floor", {0, -0.8f, 0}, Grid(2, 4.0f));
  MeshAt("deep", {0, -3, 0}, Grid(2, 4.0f));
  std::vector<std::string> names;
  for (eng::Collider* c : eng::Physics::OverlapSphere({0.8f, 0, 0}, 0.9f)) names.push_back(c->gameObject()->name());
  // The query's order is not part of what is tested, so the names are sorted before comparing.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"floor", "inside", "touching"}));
  EXPECT_TRUE(eng::Physics::OverlapSphere({10, 10, 10}, 1.0f).empty());
}

// --- filters --------------------------------------------------------------------------------------

TEST_F(PhysicsTest, LayerMasksChooseWhatQueriesSee) {
  // The masks below are built from this name, so the test cannot go on without it.
  ASSERT_TRUE(eng::LayerMask::Define(8, "Nail"));
  // The ray meets hidden first, then nail, then table. Which one a query reports therefore shows
  // which layers its mask let through.
  eng::BoxCollider* nail = Box("nail", {0, 0, 0});
  nail->gameObject()->layer = eng::LayerMask::NameToLayer("Nail");
  Box("table", {0, -3, 0});
  eng::BoxCollider* hidden = Box("hidden", {0, 3, 0});
  hidden->gameObject()->layer = eng::LayerMask::kIgnoreRaycastLayer;

  const eng::Ray down{{0, 10, 0}, {0, -1, 0}};
  eng::RaycastHit hit;
  ASSERT_TRUE(eng::Physics::Raycast(down, hit));  // default mask: everything but "Ignore Raycast"
  EXPECT_EQ(hit.gameObject()->name(), "nail");
  ASSERT_TRUE(eng::Physics::SphereCast(down, 0.2f, hit, eng::kInfiniteDistance, eng::LayerMask::GetMask({"Nail"})));
  EXPECT_EQ(hit.gameObject()->name(), "nail");
  ASSERT_TRUE(eng::Physics::Raycast(down, hit, eng::kInfiniteDistance, eng::LayerMask::GetMask({"Default"})));
  EXPECT_EQ(hit.gameObject()->name(), "table");
  ASSERT_TRUE(eng::Physics::Raycast(down, hit, eng::kInfiniteDistance, eng::LayerMask::kEverything));
  EXPECT_EQ(hit.gameObject()->name(), "hidden");
  // A mask of 0 has no layer bit set, so nothing can match.
  EXPECT_FALSE(eng::Physics::Raycast(down, hit, eng::kInfiniteDistance, 0));
  // The layer is read again when it changes.
  nail->gameObject()->layer = 0;
  // With the nail back on layer 0, no object is left on the "Nail" layer, and both the cast and
  // the overlap have to come back empty.
  EXPECT_FALSE(eng::Physics::Raycast(down, hit, eng::kInfiniteDistance, eng::LayerMask::GetMask({"Nail"})));
  EXPECT_EQ(eng::Physics::OverlapSphere({0, 0, 0}, 0.5f, eng::LayerMask::GetMask({"Nail"})).size(), 0u);
}

TEST_F(PhysicsTest, LayerNamesRejectBadDefinitions) {
  EXPECT_EQ(eng::LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(eng::LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_FALSE(eng::LayerMask::Define(3, "Mine"));   // engine layers are not the game's
  // A mask holds one bit per layer in 32 bits, so the last usable index is 31.
  EXPECT_FALSE(eng::LayerMask::Define(32, "Past"));
  EXPECT_FALSE(eng::LayerMask::Define(9, "Default"));  // taken
  EXPECT_TRUE(eng::LayerMask::Define(9, "Tools"));
  // An unknown name adds no bit to the mask and does not fail the call: only bit 9, for "Tools",
  // remains.
  EXPECT_EQ(eng::LayerMask::GetMask({"Tools", "NoSuchLayer"}), 1 << 9);
  // Depends on the GetMask call just above, which is what writes the unknown name to the log.
  EXPECT_TRUE(rt_.memoryLog().Contains("NoSuchLayer"));
}

TEST_F(PhysicsTest, TriggersAreSeenUnlessTheQueryOrTheWorldSaysNot) {
  // The zone lies above the solid box on the ray, so a query that skips triggers goes through it
  // and reports the solid one.
  eng::BoxCollider* zone = Box("zone", {0, 3, 0});
  zone->isTrigger = true;
  Box("solid", {0, 0, 0});
  const eng::Ray down{{0, 10, 0}, {0, -1, 0}};
  eng::RaycastHit hit;
  ASSERT_TRUE(eng::Physics::Raycast(down, hit));
  EXPECT_EQ(hit.gameObject()->name(), "zone");
  ASSERT_TRUE(eng::Physics::Raycast(down, hit, kInf, eng::LayerMask::kDefaultRaycastLayers,
                                    eng::QueryTriggerInteraction::Ignore));
  EXPECT_EQ(hit.gameObject()->name(), "solid");
  // Changes what a query does when it names no trigger mode; the explicit Collide further down
  // still wins over it.
  physics_.queriesHitTriggers = false;
  ASSERT_TRUE(eng::Physics::SphereCast(down, 0.2f, hit));
  EXPECT_EQ(hit.gameObject()->name(), "solid");
  ASSERT_TRUE(eng::Physics::Raycast(down, hit, kInf, eng::LayerMask::kDefaultRaycastLayers,
                                    eng::QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.gameObject()->name(), "zone");
  // The solid box ends at y = 0.5, far below this sphere, so the zone is the one candidate and 0
  // means it was skipped.
  EXPECT_EQ(eng::Physics::OverlapSphere({0, 3, 0}, 0.1f).size(), 0u);
}

// --- mesh hit details -----------------------------------------------------------------------------

TEST_F(PhysicsTest, MeshHitsCarryTriangleCornerWeightsAndUv) {
  auto mesh = Grid(4, 4.0f);
  eng::MeshCollider* collider = MeshAt("nail", {1, 2, 3}, mesh);
  collider->transform().localScale = {2, 1, 2};  // 8 x 8 in the world
  // Radius 0 goes through SphereCast here as well, so a sphere without size has to give the same
  // triangle details as one with size.
  for (float radius : {0.0f, 0.25f}) {
    // Offsets in world x and z from the mesh's centre at (1, 2, 3); they have to stay within 4 of
    // it, half the scaled width.
    for (glm::vec2 at : {glm::vec2(0.3f, -1.7f), glm::vec2(-3.1f, 2.9f), glm::vec2(0.0f, 0.0f)}) {
      eng::RaycastHit hit;
      ASSERT_TRUE(eng::Physics::SphereCast({1 + at.x, 10, 3 + at.y}, radius, {0, -1, 0}, hit));
      // The index is checked against both ends before it is used to read the triangle list.
      ASSERT_GE(hit.triangleIndex, 0);
      ASSERT_LT(hit.triangleIndex, mesh->triangleCount());
      const glm::vec3 b = hit.barycentricCoordinate;
      EXPECT_NEAR(b.x + b.y + b.z, 1.0f, 1e-4f);
      // The weights rebuild the hit point from the triangle's corners (in world space).
      const auto& tris = mesh->GetTriangles();
      glm::vec3 local(0.0f);
      // Triangles are stored as three vertex indices in a row, so corner k of triangle t is at t *
      // 3 + k. The vertices are unscaled, hence the TransformPoint afterwards.
      for (int k = 0; k < 3; ++k) local += mesh->vertices()[tris[hit.triangleIndex * 3 + k]] * b[k];
      const glm::vec3 world = collider->transform().TransformPoint(local);
      EXPECT_NEAR(world.x, 1 + at.x, 1e-3f);
      EXPECT_NEAR(world.z, 3 + at.y, 1e-3f);
      // The grid's uv runs linearly across it.
      EXPECT_NEAR(hit.textureCoord.x, at.x / 8.0f + 0.5f, 1e-4f);
      // The scaled sheet is 8 wide with its centre at uv 0.5: an offset of -1.7 gives -1.7 / 8 +
      // 0.5 = 0.2875.
      EXPECT_NEAR(hit.textureCoord.y, at.y / 8.0f + 0.5f, 1e-4f);
    }
  }
  // Primitives have no triangles.
  Box("box", {20, 0, 0});
  eng::RaycastHit hit;
  ASSERT_TRUE(eng::Physics::Raycast({{20, 5, 0}, {0, -1, 0}}, hit));
  // Code that looks up triangle data must check for -1 first.
  EXPECT_EQ(hit.triangleIndex, -1);
}

TEST_F(PhysicsTest, ColliderRaycastTestsOnlyThatCollider) {
  eng::BoxCollider* front = Box("front", {0, 0, 0});
  eng::BoxCollider* back = Box("back", {0, 0, 3});
  eng::RaycastHit hit;
  const eng::Ray ray{{0, 0, -5}, {0, 0, 1}};
  // The front box stands in the ray's way but is not tested; the near face of the back one is at z
  // = 2.5, which is 7.5 from the start.
  ASSERT_TRUE(back->Raycast(ray, hit, 100.0f));
  EXPECT_EQ(hit.collider, back);
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
  // The front box begins at z = -0.5, 4.5 along the ray, just out of reach of a limit of 4.
  EXPECT_FALSE(front->Raycast(ray, hit, 4.0f));
  const eng::Bounds b = back->bounds();
  // Bounds are in world space: the centre at z = 3 less half the size gives 2.5.
  EXPECT_NEAR(b.min().z, 2.5f, 1e-3f);
  EXPECT_NEAR(b.max().x, 0.5f, 1e-3f);
}

}  // namespace
