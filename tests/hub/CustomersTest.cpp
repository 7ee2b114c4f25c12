// The customers of the hub: dressed at random when they arrive, walking in, sitting down,
// cheering and walking out through their animations, and leaving at once when a new day begins.
// Headless, on simulated time, with the real templates and animations.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "content/customers/CustomerAnimations.h"
#include "content/customers/CustomerSpot.h"
#include "content/salon/SalonStage.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/CameraManager.h"
#include "framework/InputManager.h"
#include "hub/CelebrityBursh.h"
#include "preparation/SandingHandler.h"
#include "hub/Character.h"
#include "hub/CharacterHandler.h"
#include "hub/CustomerDoor.h"
#include "hub/HubState.h"
#include "progress/Progress.h"
#include "progress/ProgressUtils.h"

namespace {

eng::RuntimeSettings Quiet(std::uint64_t seed = 1) {
  eng::RuntimeSettings s;
  s.logToStderr = false;
  s.seed = seed;
  return s;
}

// The hub's customer spot with its cameras and a hub state to raise the entry event.
class CustomersTest : public ::testing::Test {
 protected:
  explicit CustomersTest(std::uint64_t seed = 1) : rt(Quiet(seed)) {
    hub = rt.scene().CreateObject("GameFlow")->AddComponent<HubState>();
    cameras = rt.scene().CreateObject("CameraManager")->AddComponent<CameraManager>();
    cameras->character_cam1 = rt.scene().CreateObject("character_cam1");
    cameras->character_cam2 = rt.scene().CreateObject("character_cam2");
    cameras->character_cam2->SetActive(false);
    salon = rt.scene().CreateObject("Salon");
    handler = BuildCustomerSpot(salon, cameras);
    handler->OnPlayerEntered.Add([this] { entered++; });
  }

  Character* Spawn(bool vip = false) {
    eng::GameObject* obj = vip ? handler->SpawnVipCharacter() : handler->SpawnCharacter();
    return obj ? obj->GetComponent<Character>() : nullptr;
  }
  static eng::Animator* AnimatorOf(Character* c) { return c->GetComponent<eng::Animator>(); }
  float ClipLength(const char* state) const {
    auto ctl = handler->pf_character->GetComponent<eng::Animator>()->controller();
    return ctl->states()[ctl->FindState(state)].clip->length();
  }
  // Walks her in and sits her down.
  void Seat(Character* c) {
    ASSERT_TRUE(rt.RunUntil([&] { return AnimatorOf(c)->IsInState("sitting"); }, 20.0f));
  }
  int Customers() const {
    int n = 0;
    for (eng::Transform* child : handler->transform().children()) {
      n += child->gameObject()->GetComponent<Character>() && !child->gameObject()->isDestroying();
    }
    return n;
  }
  void StartNewDay() {
    Progress& p = Progress::Instance();
    p.SetCurrentLevel(ProgressUtils::GetFirstLevelOfMilestone(p.CurrentMilestone() + 1));
  }
  const eng::MemoryLogSink& log() { return rt.memoryLog(); }

  eng::Runtime rt;
  HubState* hub;
  CameraManager* cameras;
  eng::GameObject* salon;
  CharacterHandler* handler;
  int entered = 0;
};

// ---- dressing -----------------------------------------------------------------------------

eng::Color SkinOf(Character* c) { return c->skinnedMeshRenderer.front()->sharedMaterial()->color(); }

eng::Color ClothOf(eng::GameObject* style) {
  for (eng::Renderer* r : style->GetComponentsInChildren<eng::Renderer>(true)) {
    if (r->sharedMaterial() && r->sharedMaterial()->name == "Cloth") return r->sharedMaterial()->color();
  }
  ADD_FAILURE() << "no cloth in " << style->name();
  return {};
}

int ActiveCount(const std::vector<eng::Ref<eng::GameObject>>& styles) {
  int n = 0;
  for (eng::GameObject* s : styles) n += s->activeSelf();
  return n;
}

TEST_F(CustomersTest, TheSameSkinPickGivesTheSameSkinWhileOutfitsAreDrawnIndependently) {
  Progress::Instance().skinColorForNextCharacter = 3;
  std::set<std::tuple<int, int, int, int, int, int>> outfits;
  eng::Color first{};
  for (int i = 0; i < 8; ++i) {
    Character* c = Spawn();
    ASSERT_NE(c, nullptr);
    if (i == 0) first = SkinOf(c);
    EXPECT_EQ(SkinOf(c), c->skinColor[3]);
    EXPECT_EQ(SkinOf(c), first);
    // Every skin part shares her one skin; the eyes share one of the eye materials.
    for (eng::Renderer* r : c->skinnedMeshRenderer) EXPECT_EQ(r->sharedMaterial(), c->skinnedMeshRenderer[0]->sharedMaterial());
    EXPECT_EQ(c->eyesMeshRenderer[0]->sharedMaterial(), c->eyesMaterial[c->outfit().eyes]);
    // Exactly one of each style is worn.
    EXPECT_EQ(ActiveCount(c->topStyle), 1);
    EXPECT_EQ(ActiveCount(c->bottomStyle), 1);
    EXPECT_EQ(ActiveCount(c->hairStyle), 1);
    const auto& o = c->outfit();
    EXPECT_EQ(ClothOf(c->topStyle[o.top]), c->topsColor[o.topColor]);
    EXPECT_EQ(ClothOf(c->bottomStyle[o.bottom]), c->bottomsColor[o.bottomColor]);
    outfits.insert({o.top, o.bottom, o.hair, o.hairColor, o.topColor, o.bottomColor});
  }
  EXPECT_GT(outfits.size(), 4u) << "outfits should vary from customer to customer";
  // Her skin is her own: the template's stays as it was.
  EXPECT_NE(handler->pf_character->GetComponent<Character>()->skinnedMeshRenderer[0]->sharedMaterial(),
            Spawn()->skinnedMeshRenderer[0]->sharedMaterial());
}

TEST_F(CustomersTest, ASkinPickOutsideTheColoursIsClampedWithAWarning) {
  Progress::Instance().skinColorForNextCharacter = 9;
  Character* c = Spawn();
  EXPECT_EQ(SkinOf(c), c->skinColor.back());
  EXPECT_TRUE(log().Contains(eng::LogLevel::Warning, "skin colour 9"));
}

TEST_F(CustomersTest, ASpecialCustomerKeepsHerTemplatesOutfitColours) {
  Progress::Instance().SetIS_VIP_LEVEL(true);
  Character* templ = handler->pf_vipCharacter->GetComponent<Character>();
  for (int i = 0; i < 6; ++i) {
    Character* c = Spawn(true);
    const auto& o = c->outfit();
    EXPECT_EQ(o.topColor, -1);
    EXPECT_EQ(o.bottomColor, -1);
    EXPECT_EQ(ClothOf(c->topStyle[o.top]), ClothOf(templ->topStyle[o.top]));
    EXPECT_EQ(ClothOf(c->bottomStyle[o.bottom]), ClothOf(templ->bottomStyle[o.bottom]));
    EXPECT_GE(o.hairColor, 0);  // hair is still coloured at random
  }
  // The VIP guest looks the part: heart sunglasses, a tiara, a feather boa and a sparkle.
  for (const char* part : {"HeartSunglasses", "Tiara", "Boa", "VipSparkle"}) {
    EXPECT_NE(handler->pf_vipCharacter->transform().FindDeep(part), nullptr) << part;
    EXPECT_EQ(handler->pf_character->transform().FindDeep(part), nullptr) << part;
  }
}

TEST_F(CustomersTest, AMissingTemplateSpawnsNobodyAndSaysSo) {
  handler->pf_character = nullptr;
  EXPECT_EQ(handler->SpawnCharacter(), nullptr);
  EXPECT_TRUE(log().Contains(eng::LogLevel::Warning, "no template for the customer"));
  EXPECT_EQ(Customers(), 0);
}

// ---- the visit ----------------------------------------------------------------------------

TEST_F(CustomersTest, TheKeyFramesCallTheHubAndTheCamerasInOrder) {
  Character* c = Spawn();
  eng::Handle<Character> alive(c);
  EXPECT_TRUE(AnimatorOf(c)->IsInState("walk_in"));
  const glm::vec3 door = c->transform().localPosition;
  rt.RunSeconds(1.0f);
  // Walking: she has moved into the room and her legs swing.
  EXPECT_GT(glm::length(c->transform().localPosition - door), 0.5f);
  EXPECT_EQ(entered, 0);

  ASSERT_TRUE(rt.RunUntil([&] { return entered > 0; }, 10.0f));
  EXPECT_EQ(entered, 1);  // CharacterMovedIn: she reached the chair
  EXPECT_FALSE(handler->isCustomerDone);
  EXPECT_FALSE(cameras->character_cam2->activeSelf());

  ASSERT_TRUE(rt.RunUntil([&] { return cameras->character_cam2->activeSelf(); }, ClipLength("sit_down") + 0.5f));
  EXPECT_FALSE(cameras->character_cam1->activeSelf());  // CharacterSitting: the sitting view
  Seat(c);
  // Seated on the chair: her root is on the seat of the salon's chair.
  EXPECT_NEAR(glm::distance(c->transform().localPosition, SalonCustomerPath().seat), 0.0f, 1e-3f);

  handler->MoveCharacterOut();
  EXPECT_TRUE(log().Contains("<------> character moved out"));
  EXPECT_TRUE(cameras->character_cam1->activeSelf());
  ASSERT_TRUE(rt.RunUntil([&] { return handler->happyConfetti->activeSelf(); }, 3.0f));  // HappyConfetti
  EXPECT_TRUE(AnimatorOf(c)->IsInState("walk_out"));
  ASSERT_TRUE(rt.RunUntil([&] { return !alive; }, ClipLength("walk_out") + 1.0f));  // CharacterMovedOut
  EXPECT_EQ(Customers(), 0);
  EXPECT_EQ(entered, 1);
}

TEST_F(CustomersTest, WalkingSwingsHerLegsAndArmsAndBobsHerBody) {
  Character* c = Spawn();
  eng::Transform* legL = c->transform().FindDeep("LegL");
  eng::Transform* legR = c->transform().FindDeep("LegR");
  eng::Transform* armL = c->transform().FindDeep("ArmL");
  eng::Transform* hips = c->transform().FindDeep("Hips");
  const auto pitch = [](eng::Transform* t) { return std::remainder(t->localEulerAngles().x, 360.0f); };
  float legMin = 1e9f, legMax = -1e9f, armMin = 1e9f, armMax = -1e9f, hipMin = 1e9f, hipMax = -1e9f;
  bool opposite = false;
  rt.RunSeconds(0.6f);  // into her stride
  for (int i = 0; i < 90; ++i) {
    rt.RunFrames(1);
    legMin = std::min(legMin, pitch(legL));
    legMax = std::max(legMax, pitch(legL));
    armMin = std::min(armMin, pitch(armL));
    armMax = std::max(armMax, pitch(armL));
    hipMin = std::min(hipMin, hips->localPosition.y);
    hipMax = std::max(hipMax, hips->localPosition.y);
    opposite |= pitch(legL) * pitch(legR) < -100.0f;  // one leg forward while the other is back
  }
  EXPECT_GT(legMax - legMin, 30.0f);
  EXPECT_GT(armMax - armMin, 20.0f);
  EXPECT_GT(hipMax - hipMin, 0.01f);
  EXPECT_TRUE(opposite);
}

TEST_F(CustomersTest, SittingBendsTheLegsOntoTheChair) {
  Character* c = Spawn();
  Seat(c);
  eng::Transform* leg = c->transform().FindDeep("LegL");
  eng::Transform* shin = c->transform().FindDeep("ShinL");
  const auto pitch = [](eng::Transform* t) { return std::remainder(t->localEulerAngles().x, 360.0f); };
  EXPECT_LT(pitch(leg), -60.0f);  // thighs forward along the seat
  EXPECT_GT(pitch(shin), 60.0f);  // shins down from the knee
  // Her feet are on the floor, not in it or above it.
  const float foot = c->transform().FindDeep("FootL")->position().y - salon->transform().position().y;
  EXPECT_NEAR(foot, 0.07f, 0.05f);
}

TEST_F(CustomersTest, AnOldDayWalksTheCustomerOutOneSecondAfterTheHubIsEntered) {
  Character* c = Spawn();
  Seat(c);
  cameras->CharacterSittingCam();
  hub->OnHubEntered.Invoke();
  EXPECT_TRUE(log().Contains("pppp Its an old day"));
  rt.RunSeconds(0.9f);
  EXPECT_FALSE(log().Contains("<---> move character out"));
  EXPECT_TRUE(AnimatorOf(c)->IsInState("sitting"));
  // The next customer of the same entry arrives meanwhile and does not hear the event.
  Character* next = Spawn();
  rt.RunSeconds(0.2f);
  EXPECT_TRUE(log().Contains("<---> move character out"));
  EXPECT_TRUE(AnimatorOf(c)->GetBool("walkOut"));
  EXPECT_TRUE(AnimatorOf(c)->IsInState("walk_out"));
  EXPECT_TRUE(cameras->character_cam1->activeSelf());  // the standing view
  EXPECT_FALSE(AnimatorOf(next)->GetBool("walkOut"));
  EXPECT_EQ(Customers(), 2);
  rt.RunSeconds(ClipLength("walk_out") + 0.5f);
  EXPECT_EQ(Customers(), 1);
  EXPECT_EQ(log().Count("<---> move character out"), 1);
}

TEST_F(CustomersTest, ANewDayRemovesTheCustomerWithoutAWalkOut) {
  Character* c = Spawn();
  eng::Handle<Character> alive(c);
  Seat(c);
  StartNewDay();
  hub->OnHubEntered.Invoke();
  rt.RunFrames(1);
  EXPECT_TRUE(log().Contains("pppp Its a new day"));
  EXPECT_FALSE(alive);
  rt.RunSeconds(2.0f);
  EXPECT_FALSE(log().Contains("<---> move character out"));
  EXPECT_FALSE(log().Contains("pppp Its an old day"));
  // She no longer listens: the next entry reaches nobody.
  hub->OnHubEntered.Invoke();
  EXPECT_EQ(log().Count("pppp Its a new day"), 1);
}

TEST_F(CustomersTest, SkippingTheSpecialCustomerActsOnTheOlderOne) {
  Progress::Instance().SetIS_VIP_LEVEL(true);
  Character* vip = Spawn(true);
  Seat(vip);
  Character* next = Spawn();
  handler->SkipCharacter();
  rt.RunSeconds(0.5f);
  EXPECT_TRUE(AnimatorOf(vip)->IsInState("skip_walk_out"));
  EXPECT_TRUE(AnimatorOf(next)->IsInState("walk_in"));
  // Skipped, she leaves without a cheer.
  rt.RunSeconds(ClipLength("skip_walk_out"));
  EXPECT_FALSE(handler->happyConfetti->activeSelf());
  EXPECT_EQ(Customers(), 1);
}

TEST_F(CustomersTest, ASeatedCustomerStaysSeatedWhenTheSalonIsShownAgain) {
  Character* c = Spawn();
  Seat(c);
  salon->SetActive(false);  // a level is played elsewhere
  rt.RunSeconds(1.0f);
  salon->SetActive(true);
  rt.RunFrames(2);
  EXPECT_TRUE(AnimatorOf(c)->IsInState("sitting"));
  EXPECT_NEAR(glm::distance(c->transform().localPosition, SalonCustomerPath().seat), 0.0f, 1e-3f);
  rt.RunSeconds(6.0f);
  EXPECT_EQ(entered, 1);  // she does not walk in a second time

  // Leaving when hidden: she goes on leaving when shown again.
  handler->MoveCharacterOut();
  salon->SetActive(false);
  salon->SetActive(true);
  rt.RunFrames(2);
  EXPECT_TRUE(AnimatorOf(c)->IsInState("walk_out"));
}

TEST_F(CustomersTest, TwoCheersWithinThreeSecondsEndTheConfettiThreeSecondsAfterTheFirst) {
  handler->HappyConfetti();
  EXPECT_TRUE(handler->happyConfetti->activeSelf());
  rt.RunSeconds(2.0f);
  handler->HappyConfetti();
  rt.RunSeconds(0.9f);
  EXPECT_TRUE(handler->happyConfetti->activeSelf());
  rt.RunSeconds(0.2f);
  EXPECT_FALSE(handler->happyConfetti->activeSelf());
  // A later cheer plays it again for three seconds.
  handler->HappyConfetti();
  rt.RunSeconds(2.9f);
  EXPECT_TRUE(handler->happyConfetti->activeSelf());
  rt.RunSeconds(0.2f);
  EXPECT_FALSE(handler->happyConfetti->activeSelf());
}

// ---- the scene ----------------------------------------------------------------------------

TEST(CustomerSpotTest, TheWalkEndsOnTheSalonChairAndStartsBehindTheDoor) {
  eng::Runtime rt(Quiet());
  SalonStage stage = BuildSalonStage(rt.scene());
  const CustomerWalkPath path = SalonCustomerPath();
  const glm::vec3 seat = stage.root->transform().InverseTransformPoint(stage.customerSit->position());
  EXPECT_NEAR(glm::distance(path.seat, seat), 0.0f, 1e-3f);
  eng::Transform* door = stage.root->transform().FindDeep("Door");
  ASSERT_NE(door, nullptr);
  EXPECT_NEAR(path.doorToChair.front().x, door->localPosition.x, 0.05f);
  EXPECT_GT(path.doorToChair.front().z, door->localPosition.z);  // outside the back wall
}

TEST(CustomerSpotTest, TheDoorOpensForACustomerAndClosesBehindHer) {
  eng::Runtime rt(Quiet());
  SalonStage stage = BuildSalonStage(rt.scene());
  CharacterHandler* handler = BuildCustomerSpot(stage.root, nullptr);
  eng::Transform* leaf = stage.root->transform().FindDeep("DoorLeaf");
  ASSERT_NE(leaf, nullptr);
  auto* door = leaf->gameObject()->GetComponent<CustomerDoor>();
  ASSERT_NE(door, nullptr);
  rt.RunSeconds(0.5f);
  EXPECT_NEAR(door->angle(), 0.0f, 1e-3f);
  EXPECT_FALSE(door->doorway->activeSelf());

  eng::Handle<Character> c(handler->SpawnCharacter()->GetComponent<Character>());
  rt.RunSeconds(0.8f);
  EXPECT_GT(door->angle(), 45.0f);
  EXPECT_TRUE(door->doorway->activeSelf());
  ASSERT_TRUE(rt.RunUntil([&] { return c->GetComponent<eng::Animator>()->IsInState("sitting"); }, 20.0f));
  EXPECT_LT(door->angle(), 1.0f);
  EXPECT_FALSE(door->doorway->activeSelf());
  // The swing carries the door's panel, glass and handle, but not its frame.
  EXPECT_NE(leaf->Find("Handle"), nullptr);
  EXPECT_EQ(leaf->Find("Jamb"), nullptr);

  c->MoveCharaterOut();
  ASSERT_TRUE(rt.RunUntil([&] { return door->angle() > 45.0f; }, 20.0f));
  ASSERT_TRUE(rt.RunUntil([&] { return !c; }, 10.0f));
  rt.RunSeconds(2.0f);
  EXPECT_LT(door->angle(), 1.0f);
}

// Where one clip hands over to the next without a cross-fade, her pose must not jump.
TEST(CustomerClipsTest, ClipsThatFollowEachOtherJoinWithoutAJump) {
  const CustomerClips clips = BuildCustomerClips(SalonCustomerPath());
  const std::pair<const eng::AnimationClip*, const eng::AnimationClip*> joins[] = {
      {clips.walkIn.get(), clips.sitDown.get()}, {clips.sitDown.get(), clips.sitting.get()}};
  for (const auto& [from, to] : joins) {
    ASSERT_EQ(from->curves().size(), to->curves().size());
    for (const auto& a : from->curves()) {
      const eng::AnimationCurveBinding* b = nullptr;
      for (const auto& c : to->curves()) {
        if (c.binding == a.binding) b = &c;
      }
      ASSERT_NE(b, nullptr) << a.binding.Describe();
      const float tolerance = a.binding.property == eng::AnimatedProperty::LocalEuler ? 0.5f : 0.005f;
      EXPECT_NEAR(a.curve.Evaluate(from->length()), b->curve.Evaluate(0.0f), tolerance)
          << from->name << " -> " << to->name << ": " << a.binding.Describe();
    }
  }
  // The walks end where the next part of her visit begins: at the chair, and behind the door.
  const auto rootAt = [](const eng::AnimationClip& clip, float t) {
    glm::vec3 p{0.0f};
    for (const auto& c : clip.curves()) {
      if (c.binding.path.empty() && c.binding.property == eng::AnimatedProperty::LocalPosition) {
        p[c.binding.index] = c.curve.Evaluate(t);
      }
    }
    return p;
  };
  const CustomerWalkPath path = SalonCustomerPath();
  EXPECT_NEAR(glm::distance(rootAt(*clips.walkIn, clips.walkIn->length()), path.chairFront), 0.0f, 1e-3f);
  for (const auto* out : {clips.walkOut.get(), clips.skipWalkOut.get()}) {
    EXPECT_NEAR(glm::distance(rootAt(*out, 0.0f), path.seat), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(rootAt(*out, out->length()), path.doorToChair.front()), 0.0f, 1e-3f);
  }
  EXPECT_GT(clips.walkOut->length(), clips.skipWalkOut->length());  // the cheer
}

// ---- the drag mover -----------------------------------------------------------------------

TEST(CelebrityBurshTest, FollowsTheFingerInTheHorizontalPlane) {
  eng::Runtime rt(Quiet());
  rt.input().SetScreenSize(1000, 2000);
  auto* input = rt.scene().CreateObject("InputManager")->AddComponent<InputManager>();
  auto* camObj = rt.scene().CreateObject("Main Camera");
  camObj->tag = "MainCamera";
  camObj->transform().localPosition = {0.0f, 1.0f, -3.0f};
  auto* cam = camObj->AddComponent<eng::Camera>();
  rt.RunFrames(1);

  auto* tool = rt.scene().CreateObject("Tool");
  tool->transform().localPosition = {0.2f, 1.0f, 0.0f};
  auto* mover = tool->AddComponent<CelebrityBursh>();
  mover->_sensitivity = 2.0f;
  EXPECT_TRUE(input->IS_READY_TO_MOVE);  // switched on when it became active

  const float depth = glm::length(tool->transform().position() - camObj->transform().position());
  const glm::vec3 a = cam->ScreenToWorldPoint({500, 1000, depth});
  const glm::vec3 b = cam->ScreenToWorldPoint({600, 1150, depth});
  rt.input().synthetic().Press({500, 1000});
  rt.input().synthetic().DragTo({600, 1150}, 1);
  rt.input().synthetic().Release();
  rt.RunFrames(4);
  const glm::vec3 d = b - a;
  const glm::vec3 at = tool->transform().position();
  EXPECT_FLOAT_EQ(at.y, 1.0f);  // it keeps its height
  EXPECT_NEAR(at.x, 0.2f + 2.0f * d.x, 1e-4f);
  EXPECT_NEAR(at.z, -2.0f * d.y, 1e-4f);
  EXPECT_GT(std::abs(d.x), 0.01f);
  EXPECT_GT(std::abs(d.y), 0.01f);

  // Once gone, it hears no more touches.
  eng::Destroy(tool);
  rt.RunFrames(1);
  EXPECT_EQ(input->OnClickCallback.Count(), 0);
  EXPECT_EQ(input->OnDragCallback.Count(), 0);
}

TEST(CelebrityBurshTest, GrabbingTheSandingMachineFadesTheSandingHint) {
  eng::Runtime rt(Quiet());
  rt.input().SetScreenSize(1000, 2000);
  rt.scene().CreateObject("InputManager")->AddComponent<InputManager>();
  auto* hint = rt.scene().CreateObject("TutorialLoop");
  auto controller = std::make_shared<eng::AnimatorController>();
  controller->AddParameter("fadeOut", eng::AnimatorParameterType::Bool);
  controller->AddState("loop", nullptr);
  hint->AddComponent<eng::Animator>()->SetController(controller);
  auto* handler = rt.scene().CreateObject("SandingStep")->AddComponent<SandingHandler>();
  handler->tutorialLoop = hint;
  for (const char* name : {"Tool", "SandingMachine"}) {
    auto* tool = rt.scene().CreateObject(name);
    tool->AddComponent<CelebrityBursh>()->sandingHandler = handler;
    rt.RunFrames(1);
    rt.input().synthetic().Tap({500, 1000});
    rt.RunFrames(3);
    // Only the sanding machine belongs to the hint.
    EXPECT_EQ(hint->GetComponent<eng::Animator>()->GetBool("fadeOut"), std::string(name) == "SandingMachine") << name;
    eng::Destroy(tool);
    rt.RunFrames(1);
  }
}

}  // namespace
