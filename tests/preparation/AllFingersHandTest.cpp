// The five-finger hand: its sparkle sequence by nail shape, the accessory anchors by shape and
// level kind, and the ink droplet that sticks to the brush tip.
#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "content/hand/AllFingersHand.h"
#include "decoration/AllFingersPosHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "preparation/DisintegrateDrop.h"
#include "preparation/InkTipPainter.h"
#include "preparation/SparklePoint.h"
#include "progress/Progress.h"

namespace {

// Builds the five-finger hand and single ink droplets on bare runtimes and checks them by running
// frames or stretches of time. The hand's fixture keeps the model hidden, so a test picks a nail
// shape, shows the holder and measures from that moment; progress is read by counting active
// children in the glitter groups. The droplet fixture installs just the physics and moves trigger
// spheres into each other by setting their positions. Both use these settings, which keep the log
// off stderr.
eng::RuntimeSettings Quiet() {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  return s;
}

class AllFingersHandTest : public ::testing::Test {
 protected:
  AllFingersHandTest() : rt(Quiet()) {
    InstallGameContent(rt);
    holder = rt.scene().CreateObject("handModelAllFingers");
    built = BuildAllFingersHand(rt.scene(), 2, &holder->transform());
    handler = built.handler;
    // Hidden before the first frame runs, so the sparkle sequence is timed from ShowHand and not
    // from the build.
    holder->SetActive(false);
    rt.RunFrames(1);
  }
  // Points shown in a group; the twinkles stay lit long enough to be counted.
  int Shown(eng::Transform* group) const {
    int n = 0;
    // activeSelf is the point's own flag, so a lit point still counts while the holder above it is
    // hidden.
    for (int i = 0; i < group->childCount(); ++i) n += group->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }
  void KeepTwinklesLit() {
    for (eng::Transform* g : {handler->glitter1, handler->glitter2, handler->glitter3, handler->glitter4}) {
      // 100 seconds is longer than any run in these tests, so a point once lit can't go out
      // between two checks.
      for (int i = 0; i < g->childCount(); ++i) g->GetChild(i)->gameObject()->GetComponent<SparklePoint>()->lifetime = 100.0f;
    }
  }
  void ShowHand(NailShape shape) {
    // The shape has to be set first: activating the holder starts the sequence, and the number of
    // points depends on the shape.
    Progress::Instance().SelectedNailShape = shape;
    holder->SetActive(true);
  }

  eng::Runtime rt;
  eng::GameObject* holder = nullptr;
  AllFingersHand built;
  AllFingersPosHandler* handler = nullptr;
};

struct SparkleCase {
  NailShape shape;
  int points;
  float lastAt;  // seconds after the hand shows
};

class SparkleSequenceTest : public AllFingersHandTest, public ::testing::WithParamInterface<SparkleCase> {};

TEST_P(SparkleSequenceTest, EachShapeGetsItsSparklesOnTime) {
  const SparkleCase c = GetParam();
  EXPECT_EQ(AllFingersPosHandler::SparkleCount(c.shape), c.points);
  KeepTwinklesLit();
  ShowHand(c.shape);
  // The first point is due at 1.0 s. The checks at 0.95 s and 1.05 s close in on it from both
  // sides.
  rt.RunSeconds(0.95f);
  EXPECT_EQ(Shown(handler->glitter1), 0);
  rt.RunSeconds(0.1f);
  EXPECT_EQ(Shown(handler->glitter1), 1);
  // Runs to just before the last point. For the oval that is 2.0 - 1.05 - 0.05 = 0.9 s, which
  // brings the clock to 1.95 s with three points lit; the next 0.1 s must bring the fourth.
  rt.RunSeconds(c.lastAt - 1.05f - 0.05f);
  EXPECT_EQ(Shown(handler->glitter1), c.points - 1);
  rt.RunSeconds(0.1f);
  for (eng::Transform* g : {handler->glitter1, handler->glitter2, handler->glitter3, handler->glitter4}) {
    EXPECT_EQ(Shown(g), c.points) << g->gameObject()->name();
  }
  rt.RunSeconds(1.0f);
  EXPECT_EQ(Shown(handler->glitter4), c.points) << "no more points come";
  EXPECT_TRUE(handler->NailsOf(c.shape)->activeSelf());
  // Only the oval may yield the oval nails, so a shape that fell back to them would fail here.
  EXPECT_EQ(handler->NailsOf(c.shape) == handler->Oval, c.shape == NailShape::Oval);
}

// Each point more moves the last one 0.2 s later: 2.0 s for four, 2.2 s for five, 2.4 s for six.
INSTANTIATE_TEST_SUITE_P(Shapes, SparkleSequenceTest,
                         ::testing::Values(SparkleCase{NailShape::Oval, 4, 2.0f}, SparkleCase{NailShape::Coffin, 5, 2.2f},
                                           SparkleCase{NailShape::Stiletto, 6, 2.4f},
                                           SparkleCase{NailShape::Mountain_Peak, 6, 2.4f}));

TEST_F(AllFingersHandTest, ShowingTheHandAgainRestartsTheSequenceAndShownPointsStay) {
  KeepTwinklesLit();
  ShowHand(NailShape::Edge);
  rt.RunSeconds(1.5f);
  const int before = Shown(handler->glitter2);
  // Half of the six points, so the sequence is cut off in the middle.
  ASSERT_EQ(before, 3);
  holder->SetActive(false);
  holder->SetActive(true);
  // The new sequence is only 0.5 s old and lights nothing before 1.0 s. Had the old one gone on,
  // it would be at 2.0 s and the count would have risen.
  rt.RunSeconds(0.5f);
  EXPECT_EQ(Shown(handler->glitter2), before) << "the old sequence stopped and the new one has not reached point 3";
  // Now 2.5 s after the restart, just past the 2.4 s at which the sixth point is due.
  rt.RunSeconds(2.0f);
  EXPECT_EQ(Shown(handler->glitter2), 6);
}

TEST_F(AllFingersHandTest, TwinklesHideThemselvesSoTheNextShowingPlaysThemAgain) {
  ShowHand(NailShape::Oval);
  rt.RunSeconds(1.1f);
  EXPECT_EQ(Shown(handler->glitter3), 1);
  // Lifetimes are left alone in this test. At 4.1 s the last oval point, due at 2.0 s, has been
  // lit and has gone out again.
  rt.RunSeconds(3.0f);
  EXPECT_EQ(Shown(handler->glitter3), 0);
}

TEST_F(AllFingersHandTest, EveryShapeHasFiveNailsWithTwoMaterialSlots) {
  for (NailShape shape : {NailShape::Oval, NailShape::Stiletto, NailShape::Coffin, NailShape::Lipstick,
                          NailShape::Mountain_Peak, NailShape::Edge, NailShape::Stiletto_Square}) {
    eng::GameObject* nails = handler->NailsOf(shape);
    ASSERT_NE(nails, nullptr);
    // ASSERT guards the loop below, which takes children 0 to 4 without checking them.
    ASSERT_EQ(nails->transform().childCount(), 5);
    for (int f = 0; f < 5; ++f) {
      auto* r = nails->transform().GetChild(f)->gameObject()->GetComponent<eng::MeshRenderer>();
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(r->sharedMaterials().size(), 2u);
    }
  }
}

TEST_F(AllFingersHandTest, AccessoryAnchorsSitOnTheChosenShapesNailsInTheLevelKindsSlots) {
  for (NailShape shape : {NailShape::Stiletto, NailShape::Coffin}) {
    // Called directly while the holder is still hidden: the anchors must move at once, without a
    // frame being run.
    handler->ShowShape(shape);
    for (int f = 0; f < 5; ++f) {
      eng::Transform* spot = handler->NailsOf(shape)->transform().GetChild(f)->Find("AccessorySpot");
      // Anchor f belongs to nail f. World positions are compared, with a small tolerance for
      // rounding.
      EXPECT_LT(glm::length(handler->Accessory(f)->transform().position() - spot->position()), 1e-5f) << f;
    }
  }
  // A longer stiletto nail carries its jewel further out than the oval.
  handler->ShowShape(NailShape::Oval);
  // Kept as a copy, because the next ShowShape moves the same anchor.
  const glm::vec3 oval = handler->Accessory(2)->transform().position();
  handler->ShowShape(NailShape::Stiletto);
  EXPECT_GT(glm::length(handler->Accessory(2)->transform().position() - oval), 0.0f);
  for (bool vip : {false, true}) {
    eng::Transform* slot = handler->AccessorySlot(1, vip);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->gameObject()->name(), vip ? "Vip" : "Normal");
    // Indices count from 0 and the fields from 1, so index 1 is accessory2.
    EXPECT_EQ(slot->parent(), &handler->accessory2->transform());
  }
  // Valid indices are 0 to 4; one past the end gives null.
  EXPECT_EQ(handler->AccessorySlot(5, false), nullptr);
}

class DropletTest : public ::testing::Test {
 protected:
  DropletTest() : rt(Quiet()) { eng::Physics::Install(rt); }
  eng::GameObject* Sphere(const char* name, glm::vec3 at, const char* tag) {
    eng::GameObject* go = rt.scene().CreateObject(name);
    go->tag = tag;
    go->transform().localPosition = at;
    auto* c = go->AddComponent<eng::SphereCollider>();
    // Two of these spheres overlap once their centres are less than 0.5 + 0.5 = 1 apart, which is
    // what the positions in the test rely on.
    c->radius = 0.5f;
    c->isTrigger = true;
    return go;
  }
  eng::Runtime rt;
};

TEST_F(DropletTest, OnlyTheBrushTipCatchesADropletAndOnlyOnce) {
  eng::GameObject* drop = Sphere("inkDrop", {0, 0, 0}, "Untagged");
  auto* d = drop->AddComponent<DisintegrateDrop>();
  // Set up like the first droplet except for its name and place. The four spheres start at 0, 10,
  // 3 and 5, too far apart to touch.
  eng::GameObject* template_ = Sphere("droplet", {10, 0, 0}, "Untagged");
  auto* t = template_->AddComponent<DisintegrateDrop>();
  eng::GameObject* finger = Sphere("finger", {3, 0, 0}, "Untagged");
  eng::GameObject* tip = Sphere("tip", {5, 0, 0}, DisintegrateDrop::kTipTag);
  auto* painter = tip->AddComponent<InkTipPainter>();

  // 0.2 from the droplet, so they overlap; only the missing tag keeps it from sticking.
  finger->transform().localPosition = {0.2f, 0, 0};
  rt.RunFrames(3);
  EXPECT_FALSE(d->startDisintegrating) << "anything but the tip is ignored";

  tip->transform().localPosition = {0.3f, 0, 0};
  rt.RunFrames(3);
  EXPECT_TRUE(d->startDisintegrating);
  EXPECT_EQ(d->tipBrush, tip);
  // The droplet becomes a child of the tip and from then on travels with it.
  EXPECT_EQ(drop->transform().parent(), &tip->transform());
  EXPECT_EQ(painter->dropCounter, 1);

  // Leaving and touching again counts nothing more.
  tip->transform().localPosition = {5, 0, 0};
  rt.RunFrames(3);
  // 0.2 from the template, so the tip really touches it.
  tip->transform().localPosition = {10.2f, 0, 0};
  rt.RunFrames(3);
  EXPECT_FALSE(t->startDisintegrating) << "the template droplet never sticks";
  // Still 1: neither moving the tip away nor touching the template has added to the count.
  EXPECT_EQ(painter->dropCounter, 1);
}

}  // namespace
