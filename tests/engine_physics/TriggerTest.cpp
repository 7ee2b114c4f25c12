// Trigger volumes: enter, stay and exit in order with the other side's tag, on both sides; what
// disabling, destroying and throwing listeners do to them.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "Recorder.h"
#include "engine/core/GameObject.h"

namespace {

using physics_test::PhysicsTest;
using physics_test::Recorder;
using Calls = std::vector<std::string>;

// The sanding machine's tip (a trigger moved by its transform) over a dirt bit held in place by
// a kinematic body, on a nail (a static collider).
class SandingTipTest : public PhysicsTest {
 protected:
  SandingTipTest() {
    tip_ = Box("tip", {-5, 0, 0}, glm::vec3(0.6f), "machine");
    tip_->isTrigger = true;
    tipLog_ = tip_->gameObject()->AddComponent<Recorder>();
    dirt_ = Box("dirt", {0, 0.5f, 0}, glm::vec3(0.4f), "dirtNail");
    dirt_->gameObject()->AddComponent<eng::Rigidbody>()->SetKinematic(true);
    dirtLog_ = dirt_->gameObject()->AddComponent<Recorder>();
    nail_ = Box("nail", {0, -0.5f, 0}, glm::vec3(1.0f), "nail");
  }
  void MoveTip(const glm::vec3& p) { tip_->transform().localPosition = p; }

  eng::BoxCollider* tip_;
  eng::BoxCollider* dirt_;
  eng::BoxCollider* nail_;
  Recorder* tipLog_;
  Recorder* dirtLog_;
};

TEST_F(SandingTipTest, EnterStayExitInOrderOnBothSidesWithTags) {
  Steps(2);
  EXPECT_TRUE(tipLog_->calls.empty());
  MoveTip({0, 0.3f, 0});  // over the dirt bit, dipping into the nail
  Steps(3);
  MoveTip({5, 0, 0});
  Steps(2);
  // The tip sees both; calls about one partner keep their order.
  Calls dirtCalls, nailCalls;
  for (const auto& c : tipLog_->calls) (c.find("dirtNail") != std::string::npos ? dirtCalls : nailCalls).push_back(c);
  EXPECT_EQ(dirtCalls, (Calls{"enter dirtNail", "stay dirtNail", "stay dirtNail", "exit dirtNail"}));
  EXPECT_EQ(nailCalls, (Calls{"enter nail", "stay nail", "stay nail", "exit nail"}));
  EXPECT_EQ(dirtLog_->calls, (Calls{"enter machine", "stay machine", "stay machine", "exit machine"}));
}

TEST_F(SandingTipTest, TheColliderEventsMirrorTheListeners) {
  Calls seen;
  tip_->onTriggerEnter.Add([&](eng::Collider* other) { seen.push_back("enter " + other->gameObject()->name()); });
  tip_->onTriggerExit.Add([&](eng::Collider* other) { seen.push_back("exit " + other->gameObject()->name()); });
  MoveTip({0, 0.9f, 0});  // the dirt bit only
  Steps(2);
  MoveTip({5, 0, 0});
  Steps(1);
  EXPECT_EQ(seen, (Calls{"enter dirt", "exit dirt"}));
}

TEST_F(SandingTipTest, DestroyingAnObjectMidContactSendsExitAndNothingAfter) {
  MoveTip({0, 0.9f, 0});
  Steps(2);
  eng::Destroy(dirt_->gameObject());
  EXPECT_EQ(tipLog_->Runs(), (Calls{"enter dirtNail", "stay dirtNail", "exit dirtNail"}));
  Steps(3);
  EXPECT_EQ(tipLog_->Runs(), (Calls{"enter dirtNail", "stay dirtNail", "exit dirtNail"}));
}

// Knocks the dirt bit off when the tip touches it: destroys it from inside the callback.
class Knocker : public eng::ComponentOf<Knocker>, public eng::PhysicsListener {
 public:
  void OnTriggerEnter(eng::Collider* other) override {
    if (other->CompareTag("dirtNail")) eng::Destroy(other->gameObject());
  }
};

TEST_F(SandingTipTest, DestroyingFromInsideTheCallbackEndsTheContactThatFrame) {
  tip_->gameObject()->AddComponent<Knocker>();
  MoveTip({0, 0.9f, 0});
  Steps(1);
  // Enter was delivered to both listeners of the tip, the bit went at the end of the frame and
  // the tip heard it leave.
  EXPECT_EQ(tipLog_->calls, (Calls{"enter dirtNail", "exit dirtNail"}));
  EXPECT_EQ(rt_.scene().Find("dirt"), nullptr);
  Steps(2);
  EXPECT_EQ(tipLog_->calls.size(), 2u);
}

TEST_F(SandingTipTest, DestroyingTheTriggerTellsTheOtherSide) {
  MoveTip({0, 0.9f, 0});
  Steps(2);
  rt_.Frame(0.0f);
  eng::Destroy(tip_);  // only the collider: its own object's listener hears the end too
  EXPECT_EQ(dirtLog_->Runs(), (Calls{"enter machine", "stay machine", "exit machine"}));
  EXPECT_EQ(tipLog_->Runs(), (Calls{"enter dirtNail", "stay dirtNail", "exit dirtNail"}));
  Steps(2);
  EXPECT_EQ(dirtLog_->Count("exit machine"), 1);
}

TEST_F(SandingTipTest, DeactivatingEndsTheContactAndReactivatingStartsIt) {
  MoveTip({0, 0.9f, 0});
  Steps(1);
  dirt_->gameObject()->SetActive(false);
  EXPECT_EQ(tipLog_->calls, (Calls{"enter dirtNail", "exit dirtNail"}));
  EXPECT_EQ(dirtLog_->calls, (Calls{"enter machine"}));  // a switched-off object hears nothing
  Steps(2);
  dirt_->gameObject()->SetActive(true);
  Steps(1);
  EXPECT_EQ(tipLog_->calls, (Calls{"enter dirtNail", "exit dirtNail", "enter dirtNail"}));
}

TEST_F(SandingTipTest, AThrowingListenerIsLoggedAndTheOthersStillHear) {
  tipLog_->throwOnEnter = true;
  Recorder* second = tip_->gameObject()->AddComponent<Recorder>();
  MoveTip({0, 0.9f, 0});
  Steps(2);
  EXPECT_EQ(second->Runs(), (Calls{"enter dirtNail", "stay dirtNail"}));
  EXPECT_TRUE(rt_.memoryLog().Contains(eng::LogLevel::Exception, "recorder refuses"));
  EXPECT_EQ(dirtLog_->Runs(), (Calls{"enter machine", "stay machine"}));
}

TEST_F(SandingTipTest, ABitThatFallsOffLeavesTheTip) {
  MoveTip({0, 0.9f, 0});
  Steps(1);
  // What the sanding does: the bit becomes a free body and jumps away.
  auto* body = dirt_->GetComponent<eng::Rigidbody>();
  body->SetKinematic(false);
  body->SetVelocity({2, 15, 1});
  Steps(10);
  EXPECT_GT(dirt_->transform().position().y, 2.0f);
  EXPECT_EQ(tipLog_->Runs().back(), "exit dirtNail");
}

// What the sanding tip does: frees the bit it touches and throws it up, from inside the callback.
class Sander : public eng::ComponentOf<Sander>, public eng::PhysicsListener {
 public:
  int knocked = 0;
  void OnTriggerEnter(eng::Collider* other) override {
    auto* body = other->attachedRigidbody();
    if (!other->CompareTag("dirtNail") || !body || !body->isKinematic()) return;
    body->SetKinematic(false);
    body->SetVelocity({1, 15, 2});
    ++knocked;
  }
};

TEST_F(SandingTipTest, FreeingTheBitFromInsideTheCallbackKeepsOneContact) {
  auto* sander = tip_->gameObject()->AddComponent<Sander>();
  MoveTip({0, 0.9f, 0});
  Steps(1);
  EXPECT_EQ(sander->knocked, 1);
  Steps(1);
  EXPECT_EQ(tipLog_->calls, (Calls{"enter dirtNail", "stay dirtNail"}));  // no gap while it changed kind
  Steps(15);
  EXPECT_GT(dirt_->transform().position().y, 2.0f);
  EXPECT_EQ(tipLog_->Runs(), (Calls{"enter dirtNail", "stay dirtNail", "exit dirtNail"}));
  EXPECT_EQ(sander->knocked, 1);
}

TEST_F(PhysicsTest, ABodysObjectHearsTheContactsOfItsChildColliders) {
  eng::GameObject* accessory = Object("accessory", {-5, 0, 0}, "accessory");
  accessory->AddComponent<eng::Rigidbody>()->SetKinematic(true);
  auto* log = accessory->AddComponent<Recorder>();
  eng::GameObject* gem = accessory->CreateChild("gem");
  gem->tag = "gem";
  gem->AddComponent<eng::SphereCollider>(0.3f);
  eng::BoxCollider* slot = Box("slot", {0, 0, 0}, glm::vec3(1.0f), "accessory_target");
  slot->isTrigger = true;
  auto* slotLog = slot->gameObject()->AddComponent<Recorder>();
  Steps(1);
  accessory->transform().localPosition = {0.2f, 0, 0};
  Steps(1);
  EXPECT_EQ(log->calls, (Calls{"enter accessory_target"}));
  EXPECT_EQ(slotLog->calls, (Calls{"enter gem"}));
}

TEST_F(PhysicsTest, ATriggerRidingOnAFallingBodyFindsTheFloorFirst) {
  eng::GameObject* ball = Object("ball", {0, 3, 0}, "ball");
  ball->AddComponent<eng::SphereCollider>(0.25f);
  ball->AddComponent<eng::Rigidbody>();
  eng::GameObject* sensor = ball->CreateChild("sensor");
  auto* zone = sensor->AddComponent<eng::SphereCollider>(1.0f);
  zone->isTrigger = true;
  auto* log = sensor->AddComponent<Recorder>();
  Box("floor", {0, -0.5f, 0}, {10, 1, 10}, "floor");
  const bool sensed = rt_.RunUntil([&] { return !log->calls.empty(); }, 3.0f, eng::Time::kFixedDeltaTime);
  ASSERT_TRUE(sensed);
  EXPECT_EQ(log->calls.front(), "enter floor");
  // The ball itself is still up in the air when its sensor reaches the floor (it rests at 0.25).
  EXPECT_LT(ball->transform().position().y, 1.0f);
  EXPECT_GT(ball->transform().position().y, 0.6f);
}

TEST_F(PhysicsTest, IgnoredLayerPairsNeverMeet) {
  eng::BoxCollider* zone = Box("zone", {0, 0, 0}, glm::vec3(2.0f), "zone");
  zone->isTrigger = true;
  zone->gameObject()->layer = 8;
  auto* log = zone->gameObject()->AddComponent<Recorder>();
  eng::BoxCollider* visitor = Box("visitor", {0, 0, 0}, glm::vec3(0.5f), "visitor");
  visitor->gameObject()->layer = 9;
  eng::Physics::IgnoreLayerCollision(8, 9);
  EXPECT_TRUE(physics_.GetIgnoreLayerCollision(9, 8));
  Steps(2);
  EXPECT_TRUE(log->calls.empty());
  eng::Physics::IgnoreLayerCollision(8, 9, false);
  Steps(1);
  EXPECT_EQ(log->calls, (Calls{"enter visitor"}));
}

}  // namespace
