// Simulated bodies: falling with their Transform in step, coming to rest, being pushed by a
// kinematic mover, forces, drag, constraints, sleep, and solid contacts.
#include <cmath>

#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "Recorder.h"
#include "engine/core/GameObject.h"

namespace {

using physics_test::PhysicsTest;
using physics_test::Recorder;
using Calls = std::vector<std::string>;

constexpr float kDt = eng::Time::kFixedDeltaTime;
// Gravity as the expected values assume it; no case here sets it, so a change of the world's
// default breaks them.
constexpr float kG = 9.81f;

class BodyTest : public PhysicsTest {
 protected:
  // Takes a collider that already exists and adds the body to the same object, which makes the
  // shape dynamic under gravity.
  eng::Rigidbody* Falling(eng::Collider* shape) { return shape->gameObject()->AddComponent<eng::Rigidbody>(); }
  // The slab is 1 thick and centred at -0.5, so its top is y = 0 and a resting object's height is
  // simply half its own.
  eng::BoxCollider* Floor() { return Box("floor", {0, -0.5f, 0}, {20, 1, 20}, "floor"); }
};

TEST_F(BodyTest, AFallingBodysTransformIsWhereTheSimulationPutItEveryStep) {
  eng::Rigidbody* rb = Falling(Sphere("ball", {0, 10, 0}, 0.5f));
  for (int k = 1; k <= 30; ++k) {
    Steps(1);
    // Velocity first, then position (semi-implicit Euler): nothing is a step behind.
    const float expected = 10.0f - kG * kDt * kDt * k * (k + 1) / 2.0f;
    // After step k the drop is g * dt² * (1 + 2 + ... + k). For k = 2 that is 3 shares; moving
    // before updating the velocity would give 1, and the test would fail.
    ASSERT_NEAR(rb->transform().position().y, expected, 1e-4f) << "step " << k;
    ASSERT_NEAR(rb->velocity().y, -kG * kDt * k, 1e-4f);
    // Compared exactly, not nearly: body and transform have to report the same pose.
    ASSERT_EQ(rb->position(), rb->transform().position());
  }
}

// Watches a body from its object's Update, the way game code does.
class Watcher : public eng::ComponentOf<Watcher> {
 public:
  // Must be set before the first frame, as Update uses it unchecked.
  eng::Rigidbody* body = nullptr;
  // The largest gap seen in any Update, so a single late frame is enough to show.
  float lagged = 0.0f;
  void Update() override {
    const float y = transform().position().y;
    // The sphere is centred on its object, so centre of mass and transform position coincide, and
    // a difference means the transform is behind.
    const float simulated = body->worldCenterOfMass().y;
    lagged = std::max(lagged, std::abs(y - simulated));
  }
};

TEST_F(BodyTest, ComponentsReadTheSimulatedPoseInTheSameFrame) {
  eng::Rigidbody* rb = Falling(Sphere("ball", {0, 10, 0}, 0.5f));
  auto* w = rb->gameObject()->AddComponent<Watcher>();
  w->body = rb;
  rt_.RunSeconds(1.0f);
  // One second of falling takes the ball down about 4.9. Without this check a ball that never
  // moved would pass the lag check too.
  EXPECT_LT(rb->transform().position().y, 6.0f);
  EXPECT_LT(w->lagged, 1e-5f);
}

struct RestCase {
  const char* name;
  int shape;  // 0 box, 1 sphere, 2 convex mesh cube, 3 upright capsule (rotation frozen)
  // Height of the object's centre at rest, which is half the shape's height above the floor's top:
  // 0.5 for the unit shapes, 1.0 for the capsule of height 2.
  float height;
};
void PrintTo(const RestCase& c, std::ostream* os) { *os << c.name; }

class RestTest : public BodyTest, public ::testing::WithParamInterface<RestCase> {};

std::shared_ptr<eng::Mesh> Cube() {
  auto mesh = std::make_shared<eng::Mesh>("cube");
  mesh->SetVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f},
                     {-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {-0.5f, 0.5f, 0.5f}});
  // Two triangles per face, ordered so that the cross product of the edges from the first corner
  // points out of the cube.
  mesh->SetTriangles({0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                      3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5});
  return mesh;
}

TEST_P(RestTest, ComesToRestOnTheFloorAtItsHeight) {
  const RestCase& c = GetParam();
  Floor();
  eng::GameObject* go = Object("thing", {0, 3, 0});
  go->transform().SetLocalEulerAngles({0, 30, 0});
  switch (c.shape) {
    case 0: go->AddComponent<eng::BoxCollider>(glm::vec3(1.0f)); break;
    case 1: go->AddComponent<eng::SphereCollider>(0.5f); break;
    case 2: go->AddComponent<eng::MeshCollider>(Cube(), true); break;
    default: go->AddComponent<eng::CapsuleCollider>(0.5f, 2.0f, 1); break;
  }
  auto* rb = go->AddComponent<eng::Rigidbody>();
  // Upright on its round end, a capsule could tip over and come to lie at a height of 0.5, so its
  // rotation is locked.
  if (c.shape == 3) rb->SetConstraints(eng::RigidbodyConstraints::FreezeRotation);
  // The fall lasts about 0.7 seconds, which leaves more than two for settling. Frames of kDt make
  // each one a single physics step.
  rt_.RunSeconds(3.0f, kDt);
  EXPECT_NEAR(go->transform().position().y, c.height, 0.02f);
  EXPECT_NEAR(glm::length(rb->velocity()), 0.0f, 0.05f);
  EXPECT_NEAR(go->transform().position().x, 0.0f, 0.05f);
  // Left alone it falls asleep, and a push wakes it.
  EXPECT_TRUE(rt_.RunUntil([&] { return rb->IsSleeping(); }, 5.0f, kDt));
  rb->AddForce({0, 5, 0}, eng::ForceMode::VelocityChange);
  // Awake at once, before any step has run.
  EXPECT_FALSE(rb->IsSleeping());
  Steps(5);
  // Five steps at 5 up rise 0.5, less about 0.06 lost to gravity, so roughly 0.44.
  EXPECT_GT(go->transform().position().y, c.height + 0.3f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RestTest,
                         ::testing::Values(RestCase{"Box", 0, 0.5f}, RestCase{"Sphere", 1, 0.5f},
                                           RestCase{"ConvexMesh", 2, 0.51f}, RestCase{"Capsule", 3, 1.0f}),
                         [](const ::testing::TestParamInfo<RestCase>& info) { return std::string(info.param.name); });

TEST_F(BodyTest, LandingReportsTheCollisionOnBothSides) {
  eng::BoxCollider* floor = Floor();
  auto* floorLog = floor->gameObject()->AddComponent<Recorder>();
  eng::SphereCollider* ball = Sphere("ball", {0, 2, 0}, 0.5f, "ball");
  eng::Rigidbody* rb = Falling(ball);
  auto* ballLog = ball->gameObject()->AddComponent<Recorder>();
  rt_.RunSeconds(1.5f, kDt);
  ASSERT_FALSE(ballLog->collisions.empty());
  // Runs folds the repeated touches into one, so the number of steps in contact does not matter. A
  // bounce that broke the contact would add "part floor" and fail.
  EXPECT_EQ(ballLog->Runs(), (Calls{"hit floor", "touch floor"}));
  EXPECT_EQ(floorLog->Runs(), (Calls{"hit ball", "touch ball"}));
  const eng::Collision& landing = ballLog->collisions.front();
  EXPECT_EQ(landing.collider, floor);
  EXPECT_EQ(landing.thisCollider, ball);
  // The floor has a collider but no Rigidbody, so the ball's side of the report carries a null
  // one.
  EXPECT_EQ(landing.rigidbody, nullptr);
  // The ball's underside starts 1.5 above the floor, so it lands at about sqrt(2 * 9.81 * 1.5) =
  // 5.4.
  EXPECT_LT(landing.relativeVelocity.y, -4.0f);  // it came down fast
  ASSERT_FALSE(landing.contacts.empty());
  EXPECT_NEAR(glm::distance(landing.contacts[0].normal, glm::vec3(0, 1, 0)), 0.0f, 1e-3f);  // away from the floor
  EXPECT_NEAR(landing.contacts[0].point.y, 0.0f, 0.05f);
  EXPECT_GT(landing.impulse.y, 0.0f);
  const eng::Collision& felt = floorLog->collisions.front();
  EXPECT_EQ(felt.rigidbody, rb);
  // The same contact told from the floor's side: the normal is turned round, and the other body is
  // the ball's.
  EXPECT_NEAR(glm::distance(felt.contacts[0].normal, glm::vec3(0, -1, 0)), 0.0f, 1e-3f);
  // Taken away from the floor, it parts from it.
  rb->SetPosition({0, 5, 0});
  // The end of a contact is found by a step, not by the move itself.
  Steps(1);
  EXPECT_EQ(ballLog->calls.back(), "part floor");
  EXPECT_EQ(floorLog->calls.back(), "part ball");
}

TEST_F(BodyTest, RemovingTheFloorWakesWhatRestsOnItAndEndsTheContact) {
  eng::BoxCollider* floor = Floor();
  eng::Rigidbody* rb = Falling(Box("crate", {0, 1, 0}, glm::vec3(1.0f)));
  auto* log = rb->gameObject()->AddComponent<Recorder>();
  // The crate has to be asleep first, or its later fall would not show that anything woke it.
  ASSERT_TRUE(rt_.RunUntil([&] { return rb->IsSleeping(); }, 8.0f, kDt));
  eng::Destroy(floor->gameObject());
  // No step has run since Destroy, so the exit call has to come from the removal itself.
  EXPECT_EQ(log->calls.back(), "part floor");
  Steps(20);
  // Twenty steps of falling take about 0.82 off the resting height of 0.5; a crate left asleep
  // would still be above 0.
  EXPECT_LT(rb->transform().position().y, 0.0f);
}

// Moves its kinematic body along +x at a fixed speed every physics step.
class Pusher : public eng::ComponentOf<Pusher> {
 public:
  eng::Rigidbody* body = nullptr;
  glm::vec3 speed{2, 0, 0};
  // Kept so that the test can compare the pose after the step with what was asked for during it.
  glm::vec3 target{0.0f};
  void FixedUpdate() override {
    // Starts from the body's present position and adds 2 * 0.02 = 0.04 per step, so an error in
    // one step would carry into the next.
    target = body->position() + speed * time().fixedDeltaTime;
    body->MovePosition(target);
  }
};

TEST_F(BodyTest, AKinematicBodyMovedByMovePositionPushesDynamicOnes) {
  Floor();
  eng::Rigidbody* pusher = Box("pusher", {-2, 0.5f, 0}, {0.5f, 1, 2})->gameObject()->AddComponent<eng::Rigidbody>();
  pusher->SetKinematic(true);
  auto* drive = pusher->gameObject()->AddComponent<Pusher>();
  drive->body = pusher;
  eng::Rigidbody* crate = Falling(Box("crate", {0, 0.5f, 0}, glm::vec3(1.0f)));
  for (int i = 0; i < 50; ++i) {
    Steps(1);
    // The kinematic body is exactly where it was told to go, in the step it was told.
    ASSERT_NEAR(glm::distance(pusher->transform().position(), drive->target), 0.0f, 1e-4f) << i;
  }
  // The pusher's front is now at x = 0.25. Half a crate further puts the crate's centre at 0.75 or
  // beyond, hence the looser bound of 0.6 below.
  EXPECT_NEAR(pusher->transform().position().x, 0.0f, 1e-3f);  // 1 s at 2 per second
  // No velocity was ever set: it follows from the distance covered per step.
  EXPECT_NEAR(pusher->velocity().x, 2.0f, 1e-2f);
  // The crate was shoved ahead of it, and stays on the floor.
  EXPECT_GT(crate->transform().position().x, 0.6f);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
  // Gravity does nothing to the kinematic body.
  EXPECT_NEAR(pusher->transform().position().y, 0.5f, 1e-4f);
}

TEST_F(BodyTest, MovingTheTransformTeleportsTheBody) {
  eng::Rigidbody* rb = Falling(Sphere("ball", {0, 10, 0}, 0.5f));
  Steps(10);
  rb->transform().localPosition = {3, 20, 0};
  Steps(1);
  EXPECT_NEAR(rb->transform().position().x, 3.0f, 1e-4f);
  EXPECT_LT(rb->transform().position().y, 20.0f);
  // Even with the speed of the ten earlier steps kept, one more step drops the ball only about
  // 0.043, so it has to be just under 20.
  EXPECT_GT(rb->transform().position().y, 19.9f);
}

struct ForceCase {
  const char* name;
  eng::ForceMode mode;
  float deltaV;  // after one step of a force of 10 on a body of mass 2
};
void PrintTo(const ForceCase& c, std::ostream* os) { *os << c.name; }
class ForceTest : public BodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceTest, ChangesVelocityByTheModesRule) {
  eng::Rigidbody* rb = Falling(Sphere("ball", {0, 0, 0}, 0.5f));
  rb->SetUseGravity(false);
  rb->SetMass(2.0f);
  rb->AddForce({10, 0, 0}, GetParam().mode);
  Steps(1);
  EXPECT_NEAR(rb->velocity().x, GetParam().deltaV, 1e-4f);
  // A force left in place would add its share again here, for example taking the Force case from
  // 0.1 to 0.2.
  Steps(1);  // forces last one step; impulses act once
  EXPECT_NEAR(rb->velocity().x, GetParam().deltaV, 1e-4f);
}

// Mass divides the Force and Impulse results, and the step length scales Force and Acceleration.
// With mass 2 and a step of 0.02 the four changes are 0.1, 0.2, 5 and 10.
INSTANTIATE_TEST_SUITE_P(Modes, ForceTest,
                         ::testing::Values(ForceCase{"Force", eng::ForceMode::Force, 10.0f / 2 * kDt},
                                           ForceCase{"Acceleration", eng::ForceMode::Acceleration, 10.0f * kDt},
                                           ForceCase{"Impulse", eng::ForceMode::Impulse, 10.0f / 2},
                                           ForceCase{"VelocityChange", eng::ForceMode::VelocityChange, 10.0f}),
                         [](const ::testing::TestParamInfo<ForceCase>& info) { return std::string(info.param.name); });

TEST_F(BodyTest, DragTakesItsShareOfVelocityEverySecond) {
  eng::Rigidbody* rb = Falling(Sphere("ball", {0, 0, 0}, 0.5f));
  rb->SetUseGravity(false);
  rb->SetDrag(1.0f);
  rb->SetVelocity({10, 0, 0});
  Steps(50);
  // Each step multiplies the speed by 1 - drag * dt, so 0.98 to the 50th leaves 3.64. Smooth
  // exponential decay would leave 3.68, which is outside the tolerance.
  EXPECT_NEAR(rb->velocity().x, 10.0f * std::pow(1.0f - kDt, 50.0f), 0.02f);
  rb->SetDrag(0.0f);
  const float v = rb->velocity().x;
  Steps(10);
  EXPECT_NEAR(rb->velocity().x, v, 1e-4f);
}

TEST_F(BodyTest, FrozenAxesDoNotMove) {
  eng::Rigidbody* rb = Falling(Box("crate", {0, 5, 0}, glm::vec3(1.0f)));
  rb->SetConstraints(eng::RigidbodyConstraints::FreezePositionX | eng::RigidbodyConstraints::FreezeRotation);
  rb->AddForce({50, 0, 20}, eng::ForceMode::VelocityChange);
  rb->AddTorque({0, 30, 0}, eng::ForceMode::VelocityChange);
  Steps(10);
  EXPECT_NEAR(rb->transform().position().x, 0.0f, 1e-5f);
  // 20 per second for ten steps of 0.02 is 4 along z, so the free axis still moves while x stays
  // put.
  EXPECT_GT(rb->transform().position().z, 3.0f);
  EXPECT_LT(rb->transform().position().y, 5.0f);
  EXPECT_NEAR(eng::mathf::Angle(rb->transform().rotation(), glm::quat(1, 0, 0, 0)), 0.0f, 1e-3f);
  // Freezing height stops the fall where it is.
  rb->SetConstraints(eng::RigidbodyConstraints::FreezePositionY);
  // Read while the crate still carries speed from its fall, so the freeze has to stop that motion
  // as well as further gravity.
  const float y = rb->transform().position().y;
  Steps(10);
  EXPECT_NEAR(rb->transform().position().y, y, 1e-5f);
}

TEST_F(BodyTest, TorqueSpinsTheBodyAndItsTransform) {
  eng::Rigidbody* rb = Falling(Box("crate", {0, 0, 0}, glm::vec3(1.0f)));
  rb->SetUseGravity(false);
  // Without this, drag could slow the spin and the quarter turn would fall short.
  rb->SetAngularDrag(0.0f);
  rb->AddTorque({0, eng::mathf::kPi, 0}, eng::ForceMode::VelocityChange);  // half a turn per second
  rt_.RunSeconds(0.5f, kDt);
  EXPECT_NEAR(rb->angularVelocity().y, eng::mathf::kPi, 1e-3f);
  const glm::vec3 forward = rb->transform().forward();
  // The absolute value leaves the direction of the turn open; only its size is checked.
  EXPECT_NEAR(std::abs(forward.x), 1.0f, 2e-2f);  // a quarter turn
}

TEST_F(BodyTest, IgnoredLayersFallThroughEachOther) {
  eng::BoxCollider* floor = Floor();
  floor->gameObject()->layer = 8;
  eng::Rigidbody* rb = Falling(Sphere("ghost", {0, 2, 0}, 0.5f));
  rb->gameObject()->layer = 9;
  // Has to come before the ball reaches the floor, which would otherwise hold it at 0.5.
  eng::Physics::IgnoreLayerCollision(8, 9);
  rt_.RunSeconds(1.5f, kDt);
  EXPECT_LT(rb->transform().position().y, -2.0f);
}

TEST_F(BodyTest, WithoutItsBodyAColliderStaysStillAndStatic) {
  eng::SphereCollider* ball = Sphere("ball", {0, 10, 0}, 0.5f);
  eng::Rigidbody* rb = Falling(ball);
  Steps(10);
  const glm::vec3 at = ball->transform().position();
  EXPECT_EQ(ball->attachedRigidbody(), rb);
  rb->SetEnabled(false);
  // The collider itself stays in the world, as the ray below shows; it merely has no body to move
  // it.
  EXPECT_EQ(ball->attachedRigidbody(), nullptr);
  Steps(10);
  // Exact equality, since nothing may move a static collider even slightly.
  EXPECT_EQ(ball->transform().position(), at);
  eng::RaycastHit hit;
  ASSERT_TRUE(eng::Physics::Raycast({at + glm::vec3(0, 5, 0), {0, -1, 0}}, hit));
  EXPECT_EQ(hit.collider, ball);
  rb->SetEnabled(true);
  Steps(1);
  EXPECT_LT(ball->transform().position().y, at.y);
}

TEST_F(BodyTest, ABodyMadeOfSeveralCollidersNamesEachOneInHits) {
  eng::GameObject* hand = Object("hand", {0, 0, 0});
  auto* palm = hand->AddComponent<eng::BoxCollider>(glm::vec3(2, 0.5f, 2));
  eng::GameObject* finger = hand->CreateChild("finger");
  finger->transform().localPosition = {0, 0, 2};
  auto* tip = finger->AddComponent<eng::SphereCollider>(0.4f);
  auto* rb = hand->AddComponent<eng::Rigidbody>();
  rb->SetKinematic(true);
  eng::RaycastHit hit;
  ASSERT_TRUE(eng::Physics::Raycast({{0, 5, 2}, {0, -1, 0}}, hit));
  EXPECT_EQ(hit.collider, tip);
  // The sphere sits on the child object, yet the hit leads to the body on its parent.
  EXPECT_EQ(hit.rigidbody(), rb);
  ASSERT_TRUE(eng::Physics::Raycast({{0, 5, 0}, {0, -1, 0}}, hit));
  EXPECT_EQ(hit.collider, palm);
  // Moving the body moves both.
  rb->SetPosition({10, 0, 0});
  // Follows SetPosition with no step between, so both shapes have to be in their new places
  // already.
  ASSERT_TRUE(eng::Physics::Raycast({{10, 5, 2}, {0, -1, 0}}, hit));
  EXPECT_EQ(hit.collider, tip);
  // The finger's sphere has radius 0.4 and its centre at y = 0: 5 - 0.4 = 4.6.
  EXPECT_NEAR(hit.distance, 4.6f, 1e-3f);
}

}  // namespace
