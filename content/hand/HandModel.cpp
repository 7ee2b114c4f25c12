#include "content/hand/HandModel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/customers/CustomerMeshes.h"
#include "content/customers/CustomerPalette.h"
#include "content/hand/NailShapes.h"
#include "content/salon/SalonProps.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"

namespace {

using eng::GameObject;
using Meshes = CustomerMeshes;
using Props = SalonProps;

// One finger as it lies on the cushion: where its knuckle sits, how it points, the lengths of its
// three segments, its radius at the knuckle, the two joints and the tip, how much each joint
// curls (degrees about x, + towards the palm) and the size of its nail.
struct FingerSpec {
  glm::vec3 base;
  glm::vec3 euler;
  float length[3];
  float radius[4];
  glm::vec3 bend[2];  // rotation of joints 2 and 3
  float nailLength;
  float nailWidth;
};

// Thumb, index, middle, ring, little; metres, in the hand rest's frame.
const FingerSpec kFingers[5] = {
    {{-0.024f, 0.013f, -0.018f}, {6.0f, -34.0f, 42.0f}, {0.042f, 0.03f, 0.024f}, {0.0128f, 0.0114f, 0.0104f, 0.0093f},
     {{2.0f, 14.0f, 0.0f}, {4.0f, 6.0f, 0.0f}}, 0.025f, 0.0165f},
    {{-0.0205f, 0.0165f, 0.049f}, {3.0f, -5.0f, 3.0f}, {0.037f, 0.023f, 0.019f}, {0.0088f, 0.0082f, 0.0075f, 0.0068f},
     {{2.0f, 0.0f, 0.0f}, {1.5f, 0.0f, 0.0f}}, 0.022f, 0.0135f},
    {{0.0f, 0.0168f, 0.052f}, {3.0f, 0.0f, 0.0f}, {0.04f, 0.026f, 0.02f}, {0.0092f, 0.0085f, 0.0078f, 0.007f},
     {{2.0f, 0.0f, 0.0f}, {1.5f, 0.0f, 0.0f}}, 0.023f, 0.0142f},
    {{0.0195f, 0.0162f, 0.049f}, {3.0f, 4.0f, -3.0f}, {0.038f, 0.024f, 0.019f}, {0.0086f, 0.008f, 0.0073f, 0.0066f},
     {{2.0f, 0.0f, 0.0f}, {1.5f, 0.0f, 0.0f}}, 0.022f, 0.0133f},
    {{0.0372f, 0.0135f, 0.04f}, {4.0f, 10.0f, -6.0f}, {0.029f, 0.018f, 0.017f}, {0.0076f, 0.007f, 0.0064f, 0.0058f},
     {{3.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}}, 0.0185f, 0.0112f},
};

// Fingers are a little wider than tall, and a touch plumper than life: it reads cuter.
constexpr float kFingerFlatten = 0.9f;
constexpr float kFingerPlump = 1.08f;
// Where the cuticle sits along the last segment, as a fraction of its length.
constexpr float kCuticleAlong = 0.18f;
// How far the nail's plane lies under the skin on top of the fingertip.
constexpr float kNailSunk = 0.0004f;

std::shared_ptr<eng::Mesh> Segment(float length, float r0, float r1) {
  return Meshes::TaperedTube({{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, length * 0.5f}, {0.0f, 0.0f, length}},
                             {r0, 0.5f * (r0 + r1), r1}, 20);
}

// The forearm, wrist and palm as one soft shape: cross-sections from the elbow side to the
// knuckles, narrowing at the wrist and widening over the palm, the back gently domed.
std::shared_ptr<eng::Mesh> ArmAndPalmMesh() {
  struct Row {
    float z, x, y, halfWidth, up, down;
  };
  const glm::vec3 elbow = HandModel::kElbowEnd;
  const Row rows[] = {{elbow.z, elbow.x, elbow.y, 0.034f, 0.028f, 0.028f},  {-0.22f, 0.006f, 0.028f, 0.031f, 0.024f, 0.024f},
                      {-0.12f, 0.005f, 0.021f, 0.028f, 0.019f, 0.019f},  {-0.065f, 0.005f, 0.0175f, 0.025f, 0.0145f, 0.0145f},
                      {-0.035f, 0.006f, 0.0168f, 0.032f, 0.0158f, 0.014f}, {0.0f, 0.007f, 0.0168f, 0.039f, 0.0168f, 0.0145f},
                      {0.025f, 0.008f, 0.0166f, 0.041f, 0.0158f, 0.0135f},  {0.04f, 0.008f, 0.016f, 0.0405f, 0.0138f, 0.0122f}};
  std::vector<Meshes::Section> sections;
  for (const Row& r : rows) {
    Meshes::Section s;
    s.z = r.z;
    s.centre = {r.x, r.y};
    s.halfWidth = r.halfWidth;
    s.up = r.up;
    s.down = r.down;
    s.roundness = 2.3f;
    sections.push_back(s);
  }
  // The knuckles make a round front edge, the middle finger's the furthest out.
  sections.back().dome = 0.016f;
  return Meshes::Loft(sections, 40);
}

void GiveNail(HandFinger& finger, NailShape shape) {
  finger.nailRenderer->mesh = MakeNailMesh(shape, finger.nailLength, finger.nailWidth, HandModel::kNailCurvature);
  // The accessory anchor sits on the plate's middle, on its top (the plate arches towards -z).
  if (finger.accessory) {
    finger.accessory->transform().localPosition = {0.0f, finger.nailLength * 0.5f,
                                                   -HandModel::kNailCurvature * finger.nailWidth * 0.5f};
  }
}

HandFinger BuildFinger(GameObject* hand, int index, const std::shared_ptr<eng::Material>& skin) {
  const FingerSpec& layout = kFingers[index];
  const std::string name = kHandFingerNames[index];
  HandFinger f;
  GameObject* parent = hand;
  for (int k = 0; k < 3; ++k) {
    auto* joint = parent->CreateChild(k == 0 ? name : name + std::to_string(k + 1));
    if (k == 0) {
      joint->transform().localPosition = layout.base;
      joint->transform().SetLocalEulerAngles(layout.euler);
    } else {
      joint->transform().localPosition = {0.0f, 0.0f, layout.length[k - 1]};
      joint->transform().SetLocalEulerAngles(layout.bend[k - 1]);
    }
    auto* seg = Props::Part(joint, "Segment", Segment(layout.length[k], layout.radius[k] * kFingerPlump, layout.radius[k + 1] * kFingerPlump), skin, {});
    seg->transform().localScale = {1.0f, kFingerFlatten, 1.0f};
    f.joints[k] = joint;
    parent = joint;
  }
  f.root = f.joints[0];
  f.nailLength = layout.nailLength;
  f.nailWidth = layout.nailWidth;

  // The nail lies on top of the last segment, cuticle a little past the joint.
  const float along = layout.length[2] * kCuticleAlong;
  const float radiusThere = kFingerPlump * (layout.radius[2] + (layout.radius[3] - layout.radius[2]) * kCuticleAlong);
  f.nail = f.joints[2]->CreateChild("Nail");
  // The plate's y (cuticle to tip) runs along the finger, its top (-z) faces the back of the hand.
  f.nail->transform().localPosition = {0.0f, radiusThere * kFingerFlatten - kNailSunk, along};
  f.bedRadius = radiusThere;
  f.bedFlatten = kFingerFlatten;
  f.nail->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
  f.nailRenderer = f.nail->AddComponent<eng::MeshRenderer>();
  f.nailRenderer->SetSharedMaterials({CustomerPalette::NaturalNailMaterial(), CustomerPalette::NailColorLayerMaterial()});
  f.accessory = f.nail->CreateChild("Accessory");
  GiveNail(f, NailShape::Oval);
  return f;
}

}  // namespace

float SkinDepthUnderNail(const HandFinger& finger, float across) {
  const float r = finger.bedRadius;
  const float x = std::min(std::abs(across), r);
  return finger.bedFlatten * (r - std::sqrt(r * r - x * x)) - kNailSunk;
}

HandModel BuildHand(eng::Scene& scene, int skinTone, eng::Transform* parent) {
  const int tone = CustomerPalette::ClampSkinTone(skinTone, "Hand");
  HandModel hand;
  hand.skin = CustomerPalette::SkinMaterial(tone);
  hand.root = parent ? parent->gameObject()->CreateChild("Hand") : scene.CreateObject("Hand");
  hand.palm = Props::Part(hand.root, "Palm", ArmAndPalmMesh(), hand.skin, {});
  for (int i = 0; i < 5; ++i) hand.fingers[i] = BuildFinger(hand.root, i, hand.skin);
  hand.nailShape = NailShape::Oval;
  return hand;
}

void SetHandSkinTone(HandModel& hand, int skinTone) {
  if (!hand.skin) return;
  CustomerPalette::SetSkinTone(*hand.skin, CustomerPalette::ClampSkinTone(skinTone, "Hand"));
}

void SetHandNailShape(HandModel& hand, NailShape shape) {
  for (HandFinger& f : hand.fingers) {
    if (f.nailRenderer) GiveNail(f, shape);
  }
  hand.nailShape = shape;
}
