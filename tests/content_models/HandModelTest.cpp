// The work hand on the salon's hand rest: five named fingers with knuckle segments, a nail at
// every fingertip lying along the fingers with its top up, the worked nail on the stage's nail
// spot, two material slots per nail, skin tones and nail shapes that can be switched.
#include <gtest/gtest.h>

#include <string>

#include "content/customers/CustomerPalette.h"
#include "content/hand/HandModel.h"
#include "content/hand/NailShapes.h"
#include "content/salon/SalonStage.h"
#include "content/shaders/GameShaders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderLibrary.h"
#include "tests/content_models/MeshChecks.h"

namespace {

class HandModelTest : public ::testing::Test {
 protected:
  HandModelTest() : rt_(Settings()) {
    stage_ = BuildSalonStage(rt_.scene());
    hand_ = BuildHand(rt_.scene(), 2, stage_.handRest);
  }
  static eng::RuntimeSettings Settings() {
    eng::RuntimeSettings s;
    s.logToStderr = false;
    return s;
  }
  // A point / direction of `t` in the hand rest's frame.
  glm::vec3 InRest(eng::Transform* t, glm::vec3 local = glm::vec3(0.0f)) const {
    return stage_.handRest->InverseTransformPoint(t->TransformPoint(local));
  }
  glm::vec3 DirInRest(eng::Transform* t, glm::vec3 local) const {
    return glm::normalize(stage_.handRest->InverseTransformDirection(t->TransformDirection(local)));
  }
  // The nail plate's centre (the mesh's bounds centre) in the hand rest's frame.
  glm::vec3 NailCentre(int finger) const {
    auto* r = hand_.nailRenderer(finger);
    return InRest(&r->gameObject()->transform(), r->mesh->bounds.center);
  }

  eng::Runtime rt_;
  SalonStage stage_;
  HandModel hand_;
};

TEST_F(HandModelTest, HasFiveNamedFingersOfThreeSegmentsEachWithANail) {
  ASSERT_NE(hand_.root, nullptr);
  EXPECT_EQ(hand_.root->name(), "Hand");
  EXPECT_EQ(hand_.root->transform().parent(), stage_.handRest);
  ASSERT_NE(hand_.palm, nullptr);
  for (int i = 0; i < 5; ++i) {
    const std::string name = kHandFingerNames[i];
    SCOPED_TRACE(name);
    const HandFinger& f = hand_.fingers[i];
    ASSERT_NE(f.root, nullptr);
    EXPECT_EQ(f.root->name(), name);
    EXPECT_EQ(f.root->transform().parent(), &hand_.root->transform());
    EXPECT_EQ(f.joints[1]->name(), name + "2");
    EXPECT_EQ(f.joints[2]->name(), name + "3");
    EXPECT_EQ(f.joints[1]->transform().parent(), &f.joints[0]->transform());
    EXPECT_EQ(f.joints[2]->transform().parent(), &f.joints[1]->transform());
    ASSERT_NE(f.nail, nullptr);
    EXPECT_EQ(f.nail->name(), "Nail");
    EXPECT_EQ(f.nail->transform().parent(), &f.joints[2]->transform());
    EXPECT_EQ(f.nailRenderer, f.nail->GetComponent<eng::MeshRenderer>());
    EXPECT_EQ(hand_.nail(i), f.nail);
    ASSERT_NE(f.accessory, nullptr);
    EXPECT_EQ(f.accessory->transform().parent(), &f.nail->transform());
    EXPECT_EQ(hand_.root->transform().Find(name + "/" + name + "2/" + name + "3/Nail"), &f.nail->transform());
  }
}

TEST_F(HandModelTest, NailsLieAtTheFingertipsAlongTheFingersTopUp) {
  float lastX = -1.0f;
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(kHandFingerNames[i]);
    const HandFinger& f = hand_.fingers[i];
    const glm::vec3 nail = NailCentre(i);
    // Above the cushion and further along than every knuckle of its finger.
    EXPECT_GT(nail.y, 0.008f);
    EXPECT_LT(nail.y, 0.035f);
    for (auto* j : f.joints) EXPECT_GT(nail.z, InRest(&j->transform()).z);
    // The plate runs from cuticle to tip along the finger's last segment, its top (-z of the
    // plate) facing up, the back of the hand.
    const glm::vec3 along = DirInRest(&f.nail->transform(), {0, 1, 0});
    const glm::vec3 top = DirInRest(&f.nail->transform(), {0, 0, -1});
    const glm::vec3 segment = DirInRest(&f.joints[2]->transform(), {0, 0, 1});
    EXPECT_GT(glm::dot(along, segment), 0.99f);
    EXPECT_GT(top.y, i == HandModel::kThumb ? 0.5f : 0.95f);
    if (i != HandModel::kThumb) {
      EXPECT_GT(along.z, 0.9f);
    }
    // Close to the fingertip: the cuticle just past the last joint, the plate ending near the tip.
    const glm::vec3 lastJoint = InRest(&f.joints[2]->transform());
    EXPECT_LT(glm::length(nail - lastJoint), f.nailLength * 1.2f);
    // Thumb on the -x side, then the fingers in order.
    EXPECT_GT(nail.x, lastX);
    lastX = nail.x;
  }
  // The worked nail is on the stage's nail spot.
  const glm::vec3 spot = stage_.handRest->InverseTransformPoint(stage_.nailSpot->position());
  EXPECT_LT(glm::length(NailCentre(HandModel::kWorkedFinger) - spot), 0.006f);
}

TEST_F(HandModelTest, NailsDrawTheirBaseAndAHiddenColourLayer) {
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(kHandFingerNames[i]);
    auto* r = hand_.nailRenderer(i);
    ASSERT_NE(r->mesh, nullptr);
    EXPECT_EQ(r->mesh->subMeshCount(), 1);
    const auto& mats = r->sharedMaterials();
    ASSERT_EQ(mats.size(), 2u);
    EXPECT_EQ(mats[0]->shaderName(), eng::shaders::kStandard);
    EXPECT_GT(mats[0]->GetFloat("_Glossiness"), 0.6f);
    EXPECT_GT(mats[0]->color().r, mats[0]->color().g);  // a pink natural nail
    EXPECT_EQ(mats[1]->shaderName(), game_shaders::kNailColorLayer);
    EXPECT_FLOAT_EQ(mats[1]->GetFloat("_Amount"), 1.0f);
    // Every nail has its own materials, so a design can be laid on each.
    for (int j = 0; j < i; ++j) {
      EXPECT_NE(hand_.nailRenderer(j)->sharedMaterials()[0], mats[0]);
      EXPECT_NE(hand_.nailRenderer(j)->sharedMaterials()[1], mats[1]);
    }
  }
}

TEST_F(HandModelTest, NailShapeSwitchesEveryPlateAndKeepsTheMaterials) {
  std::vector<std::shared_ptr<eng::Material>> before;
  for (int i = 0; i < 5; ++i) before.push_back(hand_.nailRenderer(i)->sharedMaterials()[1]);
  for (NailShape shape : NailShapes::All()) {
    SetHandNailShape(hand_, shape);
    EXPECT_EQ(hand_.nailShape, shape);
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(kHandFingerNames[i]);
      auto* r = hand_.nailRenderer(i);
      EXPECT_EQ(r->mesh->name, std::string("Nail_") + NailShapes::ModelName(shape));
      EXPECT_EQ(r->sharedMaterials()[1], before[i]);
      EXPECT_NEAR(r->mesh->bounds.size().y, hand_.fingers[i].nailLength, 1e-4f);
    }
  }
  // The thumb carries the biggest nail, the little finger the smallest.
  EXPECT_GT(hand_.fingers[HandModel::kThumb].nailWidth, hand_.fingers[HandModel::kMiddle].nailWidth);
  EXPECT_LT(hand_.fingers[HandModel::kLittle].nailWidth, hand_.fingers[HandModel::kRing].nailWidth);
}

TEST_F(HandModelTest, EveryPartFacesOutwards) {
  for (auto* r : hand_.root->GetComponentsInChildren<eng::MeshRenderer>()) {
    EXPECT_GT(SignedVolume(*r->mesh), 0.0f) << r->gameObject()->name();
  }
}

TEST_F(HandModelTest, SkinToneColoursTheWholeHandAndClampsBadTones) {
  int skinParts = 0;
  for (auto* r : hand_.root->GetComponentsInChildren<eng::MeshRenderer>()) {
    if (r->sharedMaterial() == hand_.skin) ++skinParts;
  }
  EXPECT_EQ(skinParts, 1 + 5 * 3);  // palm and forearm, three segments a finger
  EXPECT_EQ(hand_.skin->color(), CustomerPalette::SkinColor(2));
  SetHandSkinTone(hand_, 5);
  EXPECT_EQ(hand_.skin->color(), CustomerPalette::SkinColor(5));

  rt_.memoryLog().Clear();
  SetHandSkinTone(hand_, -3);
  EXPECT_EQ(hand_.skin->color(), CustomerPalette::SkinColor(0));
  EXPECT_TRUE(rt_.memoryLog().Contains(eng::LogLevel::Warning, "Hand: skin tone -3 is outside 0..5; using 0"));
  rt_.memoryLog().Clear();
  HandModel other = BuildHand(rt_.scene(), 11, nullptr);
  EXPECT_EQ(other.skin->color(), CustomerPalette::SkinColor(5));
  EXPECT_TRUE(rt_.memoryLog().Contains(eng::LogLevel::Warning, "Hand: skin tone 11"));
  EXPECT_EQ(other.root->transform().parent(), nullptr);
}

}  // namespace
