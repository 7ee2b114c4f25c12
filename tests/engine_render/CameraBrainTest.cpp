// The main camera following virtual cameras: cuts, eased blends, switches mid-blend, priority.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"

namespace {

// Runs a small world with one real camera and a brain on the same object, then checks which
// virtual camera the brain follows and where that puts the camera. The fixture creates camera A
// but runs no frame, so a test sets up further cameras first and then steps time with Frames.
// Choices, positions and field of view are read back from the brain and the camera after those
// steps. Blend checks rest on frame counts: at 60 frames a second the fixture's 2 s blend takes
// 120 frames.
constexpr float kDt = 1.0f / 60.0f;

class CameraBrainTest : public ::testing::Test {
 protected:
  // Settings is static because it is called here before the fixture's members exist.
  CameraBrainTest() : rt_(Settings()) {
    auto* cam = rt_.scene().CreateObject("Main Camera");
    camera_ = cam->AddComponent<eng::Camera>();
    brain_ = cam->AddComponent<eng::CameraBrain>();
    brain_->defaultBlendTime = 2.0f;
    a_ = MakeVcam("A", {0, 0, 0}, 40.0f, true);
  }
  static eng::RuntimeSettings Settings() {
    eng::RuntimeSettings s;
    s.logToStderr = false;
    return s;
  }
  // Runs no frame, so the brain first meets the new camera with its position, field of view and
  // priority already set. The default priority of 10 ties with A, which leaves the choice to the
  // order of activation.
  eng::VirtualCamera* MakeVcam(const char* name, glm::vec3 pos, float fov, bool active, int priority = 10) {
    auto* obj = rt_.scene().CreateObject(name);
    obj->transform().localPosition = pos;
    auto* v = obj->AddComponent<eng::VirtualCamera>();
    v->fieldOfView = fov;
    v->priority = priority;
    obj->SetActive(active);
    return v;
  }
  glm::vec3 CamPos() const { return camera_->gameObject()->transform().position(); }
  void Frames(int n) { rt_.RunFrames(n, kDt); }

  eng::Runtime rt_;
  eng::Camera* camera_;
  eng::CameraBrain* brain_;
  eng::VirtualCamera* a_;
};

TEST_F(CameraBrainTest, FirstLiveCameraIsCutTo) {
  Frames(1);
  EXPECT_EQ(brain_->activeVirtualCamera(), a_);
  EXPECT_FALSE(brain_->isBlending());
  EXPECT_NEAR(glm::length(CamPos()), 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(camera_->fieldOfView, 40.0f);
}

TEST_F(CameraBrainTest, BlendIsEasedAndHalfwayAtHalfTime) {
  Frames(1);
  auto* b = MakeVcam("B", {10, 0, 0}, 80.0f, true);
  Frames(15);  // a quarter of the blend: an ease-in is behind a straight line
  EXPECT_EQ(brain_->activeVirtualCamera(), b);
  EXPECT_TRUE(brain_->isBlending());
  EXPECT_LT(CamPos().x, 2.5f - 0.5f);
  EXPECT_GT(CamPos().x, 0.0f);
  Frames(45);  // 1 s of 2 s
  EXPECT_NEAR(CamPos().x, 5.0f, 0.05f);
  EXPECT_NEAR(camera_->fieldOfView, 60.0f, 0.3f);
  // 121 frames in all, one more than the 120 of the blend, so rounding in the summed time cannot
  // leave it unfinished.
  Frames(61);
  EXPECT_FALSE(brain_->isBlending());
  EXPECT_NEAR(CamPos().x, 10.0f, 1e-4f);
  EXPECT_FLOAT_EQ(camera_->fieldOfView, 80.0f);
}

TEST_F(CameraBrainTest, ZeroBlendTimeCutsAndCanBeChangedBetweenSwitches) {
  Frames(1);
  brain_->defaultBlendTime = 0.0f;
  auto* b = MakeVcam("B", {10, 0, 0}, 80.0f, true);
  Frames(1);
  EXPECT_EQ(brain_->activeVirtualCamera(), b);
  EXPECT_NEAR(CamPos().x, 10.0f, 1e-5f);
  EXPECT_FALSE(brain_->isBlending());
  // Back to blending for the next switch.
  brain_->defaultBlendTime = 1.0f;
  b->gameObject()->SetActive(false);
  // Half of the new 1 s blend: from x = 10 back towards A at 0 gives 5.
  Frames(30);
  EXPECT_EQ(brain_->activeVirtualCamera(), a_);
  EXPECT_NEAR(CamPos().x, 5.0f, 0.1f);
}

TEST_F(CameraBrainTest, SwitchingMidBlendStartsFromWhereTheCameraIs) {
  Frames(1);
  auto* b = MakeVcam("B", {10, 0, 0}, 80.0f, true);
  Frames(60);  // halfway to B: x = 5
  const glm::vec3 mid = CamPos();
  auto* c = MakeVcam("C", {5, 10, 0}, 40.0f, true);
  Frames(1);
  EXPECT_EQ(brain_->activeVirtualCamera(), c);
  // No jump: one frame into the new blend the camera is still next to the mid point.
  EXPECT_LT(glm::distance(CamPos(), mid), 0.05f);
  // With the frame above this makes 60, or 1 s of the 2 s blend.
  Frames(59);
  EXPECT_NEAR(CamPos().y, 5.0f, 0.05f);  // halfway from mid (y 0) to C (y 10)
  Frames(61);
  EXPECT_LT(glm::distance(CamPos(), glm::vec3(5, 10, 0)), 1e-4f);
  (void)b;
}

TEST_F(CameraBrainTest, HighestPriorityWinsThenTheMostRecentlyActivated) {
  // With cuts, one frame is enough for a new choice to show in the camera's position.
  brain_->defaultBlendTime = 0.0f;
  auto* high = MakeVcam("High", {1, 0, 0}, 60.0f, true, 20);
  auto* later = MakeVcam("Later", {2, 0, 0}, 60.0f, true, 10);
  Frames(1);
  EXPECT_EQ(brain_->activeVirtualCamera(), high);  // activated before "Later" but ranked higher
  high->gameObject()->SetActive(false);
  Frames(1);
  EXPECT_EQ(brain_->activeVirtualCamera(), later);  // tie at 10 with A: the later one
  a_->gameObject()->SetActive(false);
  a_->gameObject()->SetActive(true);  // activated again: now the most recent of priority 10
  Frames(1);
  EXPECT_EQ(brain_->activeVirtualCamera(), a_);
  EXPECT_NEAR(CamPos().x, 0.0f, 1e-5f);
}

TEST_F(CameraBrainTest, RotationIsBlendedAlongTheShortArc) {
  Frames(1);
  // Same position and field of view as A, so the rotation is what the blend changes.
  auto* b = MakeVcam("B", {0, 0, 0}, 40.0f, true);
  b->transform().SetLocalEulerAngles({0, 90, 0});
  Frames(60);
  // Half of a 90 degree turn is 45 degrees, so x and z of the forward vector are both sqrt(0.5),
  // about 0.707.
  const glm::vec3 f = camera_->gameObject()->transform().forward();
  // Halfway between +z and +x.
  EXPECT_NEAR(f.x, std::sqrt(0.5f), 0.01f);
  EXPECT_NEAR(f.z, std::sqrt(0.5f), 0.01f);
}

TEST_F(CameraBrainTest, WithNothingLiveTheCameraStaysPut) {
  Frames(1);
  a_->gameObject()->SetActive(false);
  // Moved by hand after A went away: a brain that still wrote A's pose would pull the camera back
  // to 0.
  camera_->gameObject()->transform().localPosition = {3, 3, 3};
  Frames(5);
  EXPECT_EQ(brain_->activeVirtualCamera(), nullptr);
  EXPECT_NEAR(CamPos().x, 3.0f, 1e-6f);
}

TEST(CameraBrainChoice, DisabledComponentsAreNotLive) {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  eng::Runtime rt(s);
  auto* v1 = rt.scene().CreateObject("v1")->AddComponent<eng::VirtualCamera>();
  auto* v2 = rt.scene().CreateObject("v2")->AddComponent<eng::VirtualCamera>();
  // Both have the same priority and v2 came later, so v2 would win the tie if being disabled did
  // not rule it out.
  v2->SetEnabled(false);
  EXPECT_EQ(eng::CameraBrain::ChooseLive({v1, v2}), v1);
  EXPECT_EQ(eng::CameraBrain::ChooseLive({}), nullptr);
}

}  // namespace

namespace {

// Two views framed on one point from either side of it at the same distance: every frame of the
// blend between them aims at the point and keeps that distance, so the point stays in the middle
// of the picture at its size; unframed views cut along the chord and close in on it.
TEST_F(CameraBrainTest, ABlendBetweenFramedViewsSwingsRoundTheirSubject) {
  const glm::vec3 subject(0.0f, 0.0f, 0.0f);
  for (const bool framed : {true, false}) {
    SCOPED_TRACE(framed ? "framed" : "unframed");
    auto* from = MakeVcam("From", {0.0f, 1.0f, 2.0f}, 30.0f, false, 20);
    auto* to = MakeVcam("To", glm::normalize(glm::vec3(0.3f, 0.7f, -1.1f)) * std::sqrt(5.0f), 30.0f, false, 20);
    for (eng::VirtualCamera* v : {from, to}) {
      v->transform().LookAt(subject);
      v->subjectDistance = framed ? glm::distance(v->transform().position(), subject) : 0.0f;
    }
    brain_->defaultBlendTime = 0.0f;  // cut to the first view, then blend from it
    from->gameObject()->SetActive(true);
    Frames(1);
    ASSERT_EQ(brain_->activeVirtualCamera(), from);
    brain_->defaultBlendTime = 2.0f;
    to->gameObject()->SetActive(true);
    float offAim = 0.0f, nearest = 1e9f;
    for (int i = 0; i < 130; ++i) {
      Frames(1);
      const glm::vec3 aim = glm::normalize(subject - CamPos());
      const float cosine = std::clamp(glm::dot(aim, camera_->transform().forward()), -1.0f, 1.0f);
      offAim = std::max(offAim, glm::degrees(std::acos(cosine)));
      nearest = std::min(nearest, glm::distance(CamPos(), subject));
    }
    EXPECT_FALSE(brain_->isBlending());
    if (framed) {
      EXPECT_LT(offAim, 0.5f);
      EXPECT_NEAR(nearest, std::sqrt(5.0f), 0.01f);
    } else {
      EXPECT_LT(nearest, 0.8f * std::sqrt(5.0f)) << "the fixture swings far enough for the chord to show";
    }
    from->gameObject()->SetActive(false);
    to->gameObject()->SetActive(false);
  }
}

}  // namespace
