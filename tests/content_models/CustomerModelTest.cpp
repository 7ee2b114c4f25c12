// Customers: the named joint tree an animator turns, real size and facing, every skin tone,
// hair style, pattern and VIP look, clamping of a bad skin tone, and the poses (walk cycle
// periodic and alternating, feet on the floor, sitting on the seat, waving).
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "content/customers/CustomerBuilder.h"
#include "content/customers/CustomerLook.h"
#include "content/customers/CustomerPalette.h"
#include "content/customers/CustomerPose.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "tests/content_models/MeshChecks.h"

namespace {

// gtest constructs the fixture anew for each test, so the scene and the memory log start fresh and
// customers built by one test can't be found by another.
class CustomerModelTest : public ::testing::Test {
 protected:
  CustomerModelTest() : rt_(Settings()) {}
  // Static because it runs in the constructor's initializer list, before rt_ exists. Only stderr
  // output is turned off; the tests still read warnings through memoryLog().
  static eng::RuntimeSettings Settings() {
    eng::RuntimeSettings s;
    s.logToStderr = false;
    return s;
  }
  eng::GameObject* Build(const CustomerLook& look) { return BuildCustomer(rt_.scene(), look); }
  // Gives null for a name that isn't in the tree; the hair and VIP tests use that to prove a part
  // is absent.
  static eng::Transform* Find(eng::GameObject* customer, std::string_view name) {
    return customer->transform().FindDeep(name);
  }
  // World bounds of every renderer under `obj`.
  static eng::Bounds BoundsOf(eng::GameObject* obj) {
    eng::Bounds b;
    // The first renderer replaces the default box instead of growing it, so the default's own
    // extent never leaks into the result. With no renderers the default box is returned.
    bool first = true;
    for (auto* r : obj->GetComponentsInChildren<eng::MeshRenderer>()) {
      const eng::Bounds w = r->worldBounds();
      if (first) {
        b = w;
        first = false;
      } else {
        b.Encapsulate(w.min());
        b.Encapsulate(w.max());
      }
    }
    return b;
  }
  // The lowest point of the meshes under `obj`, vertex by vertex.
  static float LowestPoint(eng::GameObject* obj) {
    // Stays at 1e9 when there are no meshes, which fails the floor checks instead of passing them
    // by accident.
    float low = 1e9f;
    for (auto* r : obj->GetComponentsInChildren<eng::MeshRenderer>()) {
      const glm::mat4 m = r->transform().localToWorldMatrix();
      // Transforms the vertices themselves, because the world box of a turned mesh can reach lower
      // than the mesh does, and the floor checks allow as little as 0.01.
      for (const auto& v : r->mesh->vertices()) low = std::min(low, glm::vec3(m * glm::vec4(v, 1.0f)).y);
    }
    return low;
  }
  // The lower of the two feet, so a walking customer passes with one foot in the air, while a foot
  // sunk into the floor still shows as a negative height.
  static float SoleHeight(eng::GameObject* customer) {
    return std::min(LowestPoint(Find(customer, "FootL")->gameObject()), LowestPoint(Find(customer, "FootR")->gameObject()));
  }
  // The skull stands for the whole skin here; that the other bare parts share its material is
  // checked in SkinToneChangesEveryBarePartAtOnce.
  static std::shared_ptr<eng::Material> SkinOf(eng::GameObject* customer) {
    return Find(customer, "Skull")->gameObject()->GetComponent<eng::MeshRenderer>()->sharedMaterial();
  }

  eng::Runtime rt_;
};

// Find stops at one match and can't reveal duplicates, so the tree is walked and the names
// counted. A second joint of the same name would make it unclear which one an animator turns.
TEST_F(CustomerModelTest, EveryJointExistsOnceUnderItsParent) {
  auto* c = Build({});
  for (std::string_view name : kCustomerJoints) {
    SCOPED_TRACE(std::string(name));
    int found = 0;
    // A std::function rather than auto, because the lambda has to call itself for the children.
    std::function<void(eng::Transform*)> count = [&](eng::Transform* t) {
      if (t->gameObject()->name() == name) ++found;
      for (auto* child : t->children()) count(child);
    };
    count(&c->transform());
    EXPECT_EQ(found, 1);
  }
  // Child first, then its direct parent. The order matters to the poses: turning ArmL must carry
  // ForearmL and HandL along, and turning Hips moves both legs and the spine.
  const std::pair<const char*, const char*> links[] = {
      {"Hips", "Customer"}, {"Skirt", "Hips"},       {"Spine", "Hips"},       {"Chest", "Spine"},  {"Neck", "Chest"},
      {"Head", "Neck"},     {"ArmL", "Chest"},       {"ForearmL", "ArmL"},    {"HandL", "ForearmL"}, {"ArmR", "Chest"},
      {"ForearmR", "ArmR"}, {"HandR", "ForearmR"},   {"LegL", "Hips"},        {"ShinL", "LegL"},   {"FootL", "ShinL"},
      {"LegR", "Hips"},     {"ShinR", "LegR"},       {"FootR", "ShinR"}};
  for (auto [child, parent] : links) {
    SCOPED_TRACE(child);
    // Asserts rather than expects, since the following lines dereference the result.
    ASSERT_NE(Find(c, child), nullptr);
    ASSERT_NE(Find(c, child)->parent(), nullptr);
    EXPECT_EQ(Find(c, child)->parent()->gameObject()->name(), parent);
  }
}

TEST_F(CustomerModelTest, StandsAboutOneSixtyFiveTallOnTheFloorFacingPlusZ) {
  auto* c = Build({});
  const eng::Bounds b = BoundsOf(c);
  // Measured over all renderers, hair included, hence the wider margin of 0.06 than for the soles.
  EXPECT_NEAR(b.max().y, CustomerBody::kHeight, 0.06f);
  EXPECT_NEAR(SoleHeight(c), 0.0f, 0.01f);
  // Her left is -x, her face looks along +z.
  EXPECT_LT(Find(c, "HandL")->position().x, -0.1f);
  EXPECT_GT(Find(c, "HandR")->position().x, 0.1f);
  const glm::vec3 skull = Find(c, "Skull")->position();
  for (const char* feature : {"EyeL", "EyeR", "Smile", "BlushL", "BlushR"}) {
    SCOPED_TRACE(feature);
    ASSERT_NE(Find(c, feature), nullptr);
    const eng::Bounds f = BoundsOf(Find(c, feature)->gameObject());
    // The centre of each feature must lie more than 0.08 in front of the skull's position, so a
    // face built on the back or buried in the middle of the head fails.
    EXPECT_GT(f.center.z, skull.z + 0.08f);
  }
  // A friendly face: eyes level and either side of the middle, the smile below them (in the
  // head's own frame: standing, she tilts her head a little).
  eng::Transform* head = Find(c, "Skull");
  const glm::vec3 eyeL = head->InverseTransformPoint(Find(c, "EyeL")->position());
  const glm::vec3 eyeR = head->InverseTransformPoint(Find(c, "EyeR")->position());
  EXPECT_NEAR(eyeL.y, eyeR.y, 1e-4f);
  // The eyes mirror each other across x = 0 of the skull: an eye at -0.03 needs its partner at
  // 0.03.
  EXPECT_NEAR(eyeL.x, -eyeR.x, 1e-4f);
  EXPECT_LT(head->InverseTransformPoint(BoundsOf(Find(c, "Smile")->gameObject()).center).y, eyeL.y - 0.04f);
}

TEST_F(CustomerModelTest, EveryPartFacesOutwards) {
  for (HairStyle style : {HairStyle::Bun, HairStyle::Ponytail, HairStyle::Bob, HairStyle::Long}) {
    CustomerLook look;
    look.hairStyle = style;
    // VIP is paired with one hair style so that the VIP parts are covered too without doubling the
    // number of builds.
    look.vip = style == HairStyle::Long;
    for (auto* r : Build(look)->GetComponentsInChildren<eng::MeshRenderer>()) {
      const std::string& name = r->gameObject()->name();
      if (name == "BlushL" || name == "BlushR") continue;  // flat decals
      // The sum is positive only if the triangles mostly wind outwards; an inside-out part comes
      // out negative and is named in the failure.
      EXPECT_GT(SignedVolume(*r->mesh), 0.0f) << name;
    }
  }
}

TEST_F(CustomerModelTest, EveryToneHairStyleAndPatternBuilds) {
  std::set<std::string> tones;
  // Starts above the greatest possible brightness: the weights 0.3, 0.59 and 0.11 add up to 1, so
  // the first tone passes the "darker than the last" check.
  float lastLuma = 2.0f;
  for (int tone = 0; tone < CustomerPalette::kSkinTones; ++tone) {
    for (int style = 0; style < kHairStyleCount; ++style) {
      for (int pattern = 0; pattern < kDressPatternCount; ++pattern) {
        CustomerLook look;
        look.skinTone = tone;
        look.hairStyle = static_cast<HairStyle>(style);
        look.dressPattern = static_cast<DressPattern>(pattern);
        // Mixes the loop counters so the colours vary along with the shapes: tone 2 with style 1
        // gives hair colour 3, and style 1 with pattern 1 gives dress colour 4. Indices past the
        // end of a palette wrap, and the expected hair colour is looked up with the same index.
        look.hairColor = tone + style;
        look.dressColor = style * 3 + pattern;
        auto* c = Build(look);
        ASSERT_NE(c, nullptr);
        const eng::Color skin = SkinOf(c)->color();
        EXPECT_EQ(skin, CustomerPalette::SkinColor(tone));
        // Hair: the cap in the chosen colour, plus the style's own part.
        auto* cap = Find(c, "Cap");
        ASSERT_NE(cap, nullptr);
        EXPECT_EQ(cap->gameObject()->GetComponent<eng::MeshRenderer>()->sharedMaterial()->color(),
                  CustomerPalette::HairColor(look.hairColor));
        // Comparing two booleans checks both directions: the part exists for its own style and is
        // missing for the others. Bob therefore has to show none of the three.
        EXPECT_EQ(Find(c, "Bun") != nullptr, look.hairStyle == HairStyle::Bun);
        EXPECT_EQ(Find(c, "Ponytail") != nullptr, look.hairStyle == HairStyle::Ponytail);
        EXPECT_EQ(Find(c, "Fall") != nullptr, look.hairStyle == HairStyle::Long);
        auto dress = Find(c, "SkirtMesh")->gameObject()->GetComponent<eng::MeshRenderer>()->sharedMaterial();
        // Plain must have no texture at all, and the other patterns must have one.
        EXPECT_EQ(dress->mainTexture() != nullptr, look.dressPattern != DressPattern::Plain);
        // Built customers stay in the scene, so each is switched off before the next one is added.
        c->SetActive(false);
      }
    }
    // Six distinct tones from light to deep.
    const eng::Color c = CustomerPalette::SkinColor(tone);
    const float luma = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    EXPECT_LT(luma, lastLuma);
    lastLuma = luma;
    // The key holds red and green only, so tones that differ just in blue would count as one.
    tones.insert(std::to_string(c.r) + std::to_string(c.g));
  }
  EXPECT_EQ(tones.size(), 6u);
  // Valid tones must not trigger the clamping warning that the next test looks for.
  EXPECT_EQ(rt_.memoryLog().Count("skin tone"), 0);
}

TEST_F(CustomerModelTest, OutOfRangeSkinToneIsClampedWithALogLine) {
  const struct {
    int tone, used;
  } cases[] = {{-1, 0}, {6, 5}, {42, 5}, {-100, 0}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.tone);
    // Cleared for each case, so that the line found below comes from this build and not from an
    // earlier one; tones 6 and 42 both end at 5.
    rt_.memoryLog().Clear();
    CustomerLook look;
    look.skinTone = k.tone;
    auto* c = Build(look);
    EXPECT_EQ(SkinOf(c)->color(), CustomerPalette::SkinColor(k.used));
    EXPECT_TRUE(rt_.memoryLog().Contains(eng::LogLevel::Warning, "Customer: skin tone " + std::to_string(k.tone) +
                                                                     " is outside 0..5; using " + std::to_string(k.used)));
  }
}

TEST_F(CustomerModelTest, SkinToneChangesEveryBarePartAtOnce) {
  CustomerLook look;
  look.skinTone = 0;
  auto* c = Build(look);
  const auto skin = SkinOf(c);
  int parts = 0;
  // Compares pointers, so it counts parts that share the very same material, not parts that merely
  // have the same colour.
  for (auto* r : c->GetComponentsInChildren<eng::MeshRenderer>()) parts += r->sharedMaterial() == skin;
  EXPECT_GE(parts, 12);  // skull, ears, neck, neckline, arms, hands, legs
  SetCustomerSkinTone(c, 4);
  // The pointer was taken before the change, so this holds only if the colour is changed inside
  // the shared material. Swapping in a new material would leave the old colour here.
  EXPECT_EQ(skin->color(), CustomerPalette::SkinColor(4));
  rt_.memoryLog().Clear();
  SetCustomerSkinTone(c, 9);
  EXPECT_EQ(skin->color(), CustomerPalette::SkinColor(5));
  EXPECT_TRUE(rt_.memoryLog().Contains(eng::LogLevel::Warning, "skin tone 9"));
}

TEST_F(CustomerModelTest, VipGuestsWearTheirHeadwearAndARicherDress) {
  CustomerLook regular;
  // Copies of the regular look, so the guests differ only in the VIP flag and the accessory, and
  // the gloss compared at the end can't come from another dress pattern.
  CustomerLook tiara = regular, glasses = regular;
  tiara.vip = glasses.vip = true;
  tiara.vipAccessory = VipAccessory::Tiara;
  glasses.vipAccessory = VipAccessory::HeartSunglasses;
  auto* r = Build(regular);
  auto* t = Build(tiara);
  auto* g = Build(glasses);
  EXPECT_EQ(r->name(), "Customer");
  EXPECT_EQ(t->name(), "VipCustomer");
  EXPECT_EQ(Find(r, "Tiara"), nullptr);
  EXPECT_EQ(Find(r, "HeartSunglasses"), nullptr);
  EXPECT_EQ(Find(r, "Necklace"), nullptr);
  EXPECT_NE(Find(t, "Tiara"), nullptr);
  // The accessories exclude each other, while the necklace comes with being VIP.
  EXPECT_EQ(Find(t, "HeartSunglasses"), nullptr);
  EXPECT_NE(Find(g, "HeartSunglasses"), nullptr);
  EXPECT_NE(Find(t, "Necklace"), nullptr);
  // The tiara sits on top of the head.
  EXPECT_GT(BoundsOf(Find(t, "Tiara")->gameObject()).min().y, Find(t, "Skull")->position().y + 0.05f);
  const auto dressOf = [&](eng::GameObject* c) {
    return Find(c, "SkirtMesh")->gameObject()->GetComponent<eng::MeshRenderer>()->sharedMaterial();
  };
  EXPECT_GT(dressOf(t)->GetFloat("_Glossiness"), dressOf(r)->GetFloat("_Glossiness") + 0.2f);
}

TEST_F(CustomerModelTest, RandomLooksKeepTheToneAndReachEveryChoice) {
  // A fixed seed makes the 300 draws the same on each run, so a choice that is never reached fails
  // every time and not now and then.
  eng::Random random(7);
  std::set<int> styles, patterns, hair, dresses;
  for (int i = 0; i < 300; ++i) {
    const CustomerLook look = CustomerLook::Random(random, 3, i % 2 == 0);
    // Tone and VIP are passed in by the caller and must come back unchanged; only the other
    // choices are drawn.
    EXPECT_EQ(look.skinTone, 3);
    EXPECT_EQ(look.vip, i % 2 == 0);
    styles.insert(static_cast<int>(look.hairStyle));
    patterns.insert(static_cast<int>(look.dressPattern));
    hair.insert(look.hairColor);
    dresses.insert(look.dressColor);
  }
  // Sets keep distinct values, so a size equal to the count means that as many different choices
  // turned up as exist.
  EXPECT_EQ(styles.size(), static_cast<std::size_t>(kHairStyleCount));
  EXPECT_EQ(patterns.size(), static_cast<std::size_t>(kDressPatternCount));
  EXPECT_EQ(hair.size(), static_cast<std::size_t>(CustomerPalette::kHairColors));
  EXPECT_EQ(dresses.size(), static_cast<std::size_t>(CustomerPalette::kDressColors));
}

TEST_F(CustomerModelTest, PaletteIndicesWrapRound) {
  // A bare % gives -1 for -1 in C++, so negative indices need their own handling to land on the
  // last colour.
  EXPECT_EQ(CustomerPalette::HairColor(-1), CustomerPalette::HairColor(CustomerPalette::kHairColors - 1));
  EXPECT_EQ(CustomerPalette::DressColor(CustomerPalette::kDressColors + 2), CustomerPalette::DressColor(2));
  // An exact negative multiple must give 0; a wrap that only adds the count to a negative
  // remainder is tested at its edge here.
  EXPECT_EQ(CustomerPalette::EyeColor(-CustomerPalette::kEyeColors * 3), CustomerPalette::EyeColor(0));
}

// ---- poses ----------------------------------------------------------------------------------

float Difference(const PoseFrame& a, const PoseFrame& b) {
  // Hip movement is far smaller in number than joint angles, so it is scaled by 100: a shift of
  // 0.01 weighs as much as 1 on a joint's angles.
  float d = glm::length(a.hips - b.hips) * 100.0f + std::abs(a.skirtLength - b.skirtLength);
  for (std::size_t i = 0; i < kCustomerJointCount; ++i) d += glm::length(a.euler[i] - b.euler[i]);
  return d;
}

// An unknown name returns the joint count, one past the last valid index, so callers must pass
// names from kCustomerJoints before indexing euler with the result.
std::size_t JointIndex(std::string_view name) {
  for (std::size_t i = 0; i < kCustomerJointCount; ++i) {
    if (kCustomerJoints[i] == name) return i;
  }
  return kCustomerJointCount;
}

TEST(CustomerPose, WalkVariesWithPhaseAndRepeatsEveryCycle) {
  for (float p : {0.0f, 0.13f, 0.37f, 0.5f, 0.81f}) {
    SCOPED_TRACE(p);
    // Adding a whole cycle, or going three back into negative phases, must give the same pose; the
    // small margin only covers float rounding.
    EXPECT_LT(Difference(SamplePose(Pose::Walk, p), SamplePose(Pose::Walk, p + 1.0f)), 1e-3f);
    EXPECT_LT(Difference(SamplePose(Pose::Walk, p), SamplePose(Pose::Walk, p - 3.0f)), 1e-3f);
    // A quarter cycle on, the pose must differ clearly. Without this a walk that never moves would
    // pass the two checks above.
    EXPECT_GT(Difference(SamplePose(Pose::Walk, p), SamplePose(Pose::Walk, p + 0.25f)), 10.0f);
  }
  // Smooth through the end of the cycle.
  EXPECT_LT(Difference(SamplePose(Pose::Walk, 0.999f), SamplePose(Pose::Walk, 0.0f)), 1.5f);
}

TEST(CustomerPose, WalkLegsAlternateAndArmsSwingAgainstThem) {
  const std::size_t legL = JointIndex("LegL"), legR = JointIndex("LegR"), armL = JointIndex("ArmL");
  // The phases lie half a cycle apart, where the legs have swapped roles: the left is forward at
  // 0.25 and the right at 0.75.
  const PoseFrame a = SamplePose(Pose::Walk, 0.25f), b = SamplePose(Pose::Walk, 0.75f);
  // - x swings a leg forward.
  EXPECT_LT(a.euler[legL].x, -15.0f);
  EXPECT_GT(a.euler[legR].x, 15.0f);
  EXPECT_GT(a.euler[armL].x, 10.0f);  // left arm back while the left leg is forward
  for (float p : {0.1f, 0.3f, 0.6f}) {
    const PoseFrame now = SamplePose(Pose::Walk, p), half = SamplePose(Pose::Walk, p + 0.5f);
    // Half a cycle later the right leg does what the left does now, for instance left at 0.1
    // against right at 0.6. Shins are compared too, so the knees follow the same rule.
    EXPECT_NEAR(now.euler[legL].x, half.euler[legR].x, 1e-3f);
    EXPECT_NEAR(now.euler[JointIndex("ShinL")].x, half.euler[JointIndex("ShinR")].x, 1e-3f);
  }
  EXPECT_NEAR(b.euler[legL].x, a.euler[legR].x, 1e-3f);
}

TEST_F(CustomerModelTest, StandingAndWalkingKeepAFootOnTheFloor) {
  auto* c = Build({});
  // 0.125 is exact in binary, so the loop visits precisely eight phases, 0 to 0.875, without
  // drifting into a ninth.
  for (float p = 0.0f; p < 1.0f; p += 0.125f) {
    SCOPED_TRACE(p);
    ApplyWalkPose(c, p);
    // Walking is allowed 0.035 where standing gets 0.01, as the lower sole may rise and dip a
    // little between steps.
    EXPECT_NEAR(SoleHeight(c), 0.0f, 0.035f);
  }
  for (Pose pose : {Pose::Stand, Pose::Wave}) {
    ApplyPose(c, pose, 0.3f);
    EXPECT_NEAR(SoleHeight(c), 0.0f, 0.01f);
  }
}

TEST_F(CustomerModelTest, SittingPutsTheThighsOnTheSeatAndTheFeetBelowIt) {
  auto* c = Build({});
  // In this pose the customer's origin is the seat's surface, not the floor: the undersides of the
  // thighs are expected at height 0 and the feet at negative heights.
  ApplyPose(c, Pose::Sit, 0.0f);
  for (const char* side : {"L", "R"}) {
    SCOPED_TRACE(side);
    auto* leg = Find(c, std::string("Leg") + side);
    auto* shin = Find(c, std::string("Shin") + side);
    EXPECT_NEAR(LowestPoint(leg->Find("Thigh")->gameObject()), 0.0f, 0.02f);
    // Thighs forward (+z), knees ahead of the hips, shins hanging down.
    EXPECT_GT(shin->position().z - leg->position().z, 0.35f);
    EXPECT_LT(Find(c, std::string("Foot") + side)->position().y, -0.3f);
  }
  // The skirt is shortened for sitting through its scale, which is state the next pose has to
  // undo; the last check reads it back as 1.
  EXPECT_LT(Find(c, "Skirt")->localScale.y, 1.0f);
  // Standing again restores the rest pose exactly.
  ApplyPose(c, Pose::Stand, 0.0f);
  EXPECT_NEAR(SoleHeight(c), 0.0f, 0.01f);
  EXPECT_FLOAT_EQ(Find(c, "Skirt")->localScale.y, 1.0f);
}

TEST_F(CustomerModelTest, WavingRaisesTheRightHandAboveTheHeadAndWavesIt) {
  auto* c = Build({});
  // Two phases half a cycle apart are compared: height is checked at 0.25, and by 0.75 the hand
  // must have moved more than 0.05, so a raised but still arm fails.
  ApplyPose(c, Pose::Wave, 0.25f);
  const float hand = Find(c, "HandR")->position().y;
  const glm::vec3 a = Find(c, "HandR")->position();
  EXPECT_GT(hand, Find(c, "Head")->position().y);
  // The left hand stays below the hips, which tells Wave apart from Cheer, where both hands go
  // above the head.
  EXPECT_LT(Find(c, "HandL")->position().y, Find(c, "Hips")->position().y);
  ApplyPose(c, Pose::Wave, 0.75f);
  EXPECT_GT(glm::length(Find(c, "HandR")->position() - a), 0.05f);
  ApplyPose(c, Pose::Cheer, 0.0f);
  EXPECT_GT(Find(c, "HandL")->position().y, Find(c, "Head")->position().y);
  EXPECT_GT(Find(c, "HandR")->position().y, Find(c, "Head")->position().y);
}

TEST(CustomerPose, BlendGoesFromOnePoseToTheOther) {
  const PoseFrame stand = SamplePose(Pose::Stand, 0.0f), sit = SamplePose(Pose::Sit, 0.0f);
  EXPECT_LT(Difference(BlendPoses(stand, sit, 0.0f), stand), 1e-4f);
  EXPECT_LT(Difference(BlendPoses(stand, sit, 1.0f), sit), 1e-4f);
  const PoseFrame half = BlendPoses(stand, sit, 0.5f);
  // Halfway must be the plain average of the hip heights, so the blend is linear there and not
  // eased to one side.
  EXPECT_NEAR(half.hips.y, 0.5f * (stand.hips.y + sit.hips.y), 1e-5f);
  // A weight above 1 is clamped: 4 must give the sitting pose itself and not overshoot beyond it.
  EXPECT_LT(Difference(BlendPoses(stand, sit, 4.0f), sit), 1e-4f);
}

}  // namespace
