#include "content/hand/AllFingersHand.h"

#include <algorithm>
#include <string>

#include "content/customers/CustomerPalette.h"
#include "content/hand/NailShapes.h"
#include "content/salon/SalonTextures.h"
#include "content/salon/SparkleBurst.h"
#include "decoration/AllFingersPosHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "preparation/SparklePoint.h"

namespace {

using eng::GameObject;
using eng::mathf::Rgb;

// The acrylic nails run well past the fingertips, as the filed nail does on the table, and are a
// little wider than the natural ones. They sit on the fingertip as a nail does: the arched top
// clears the skin by a hair, and the sides sink into the folds beside it.
constexpr float kExtension = 1.65f;
constexpr float kWiden = 1.06f;
constexpr float kSkinClearance = 0.00015f;
// Degrees the thumb turns in towards the fingers.
const glm::vec3 kThumbIn(0.0f, 16.0f, 0.0f);

// Where a jewel balances on the plate: the centre of the outline's area along the nail, so it
// sits further back on pointed shapes than on broad ones.
float AccessoryAlong(NailShape shape) {
  // Sums the outline's width over 64 rows, each sampled at its middle, and returns the
  // width-weighted mean of v. A plate of constant width gives 0.5; one narrowing evenly from the
  // cuticle to a point gives about 0.33. An outline with no area falls back to the middle.
  constexpr int kRows = 64;
  float area = 0.0f, moment = 0.0f;
  for (int j = 0; j < kRows; ++j) {
    const float v = (j + 0.5f) / kRows;
    const NailOutlineSpan span = NailShapes::Span(shape, v);
    const float w = span.right - span.left;
    area += w;
    moment += w * v;
  }
  return area > 0.0f ? moment / area : 0.5f;
}

// How far below the natural nail's plane the acrylic plate `width` across lies: as low as its
// top can go without the fingertip's skin showing through it.
float SeatDepth(const HandFinger& finger, float width) {
  const float half = 0.5f * width, arch = HandModel::kNailCurvature * half;
  constexpr int kSamples = 32;
  float depth = 1.0f;
  for (int i = 0; i <= kSamples; ++i) {
    const float x = static_cast<float>(i) / kSamples;
    // The top lies arch * (1 - x^2) above the plate's plane.
    depth = std::min(depth, SkinDepthUnderNail(finger, x * half) - kSkinClearance + arch * (1.0f - x * x));
  }
  return depth;
}

GameObject* ShapeNails(GameObject* handRoot, const HandModel& hand, NailShape shape) {
  GameObject* set = handRoot->CreateChild(NailShapes::ModelName(shape));
  for (int f = 0; f < AllFingersPosHandler::kFingers; ++f) {
    const HandFinger& finger = hand.fingers[f];
    GameObject* nail = set->CreateChild(std::string("Nail_") + kHandFingerNames[f]);
    eng::Transform& natural = finger.nail->transform();
    const float length = finger.nailLength * kExtension, width = finger.nailWidth * kWiden;
    nail->transform().SetPosition(natural.TransformPoint({0.0f, 0.0f, SeatDepth(finger, width)}));
    nail->transform().SetRotation(natural.rotation());
    auto* renderer = nail->AddComponent<eng::MeshRenderer>();
    renderer->mesh = MakeNailMesh(shape, length, width, HandModel::kNailCurvature);
    renderer->SetSharedMaterials({CustomerPalette::NaturalNailMaterial(), CustomerPalette::NailColorLayerMaterial()});
    GameObject* spot = nail->CreateChild("AccessorySpot");
    spot->transform().localPosition = {0.0f, length * AccessoryAlong(shape), -HandModel::kNailCurvature * width * 0.5f};
  }
  set->SetActive(shape == NailShape::Oval);
  return set;
}

// The anchor copies the world pose of the finger's own accessory object at build time and hangs
// from the hand root, so later moves of that object do not carry over to it.
GameObject* AccessoryAnchor(GameObject* handRoot, const HandFinger& finger, int index) {
  GameObject* anchor = handRoot->CreateChild(std::string("Accessory_") + kHandFingerNames[index]);
  anchor->transform().SetPosition(finger.accessory->transform().position());
  anchor->transform().SetRotation(finger.accessory->transform().rotation());
  anchor->CreateChild(AllFingersPosHandler::kNormalSlots);
  // VIP customers get the bigger jewels, set a little higher on the nail.
  anchor->CreateChild(AllFingersPosHandler::kVipSlots)->transform().localPosition = {0.0f, 0.0f, -0.0008f};
  return anchor;
}

// A star-like twinkle: a short burst of bright specks.
GameObject* SparkleAt(GameObject* group, int index, glm::vec3 at) {
  GameObject* point = group->CreateChild("Sparkle" + std::to_string(index));
  point->transform().SetPosition(at);
  SparkleLook look;
  look.goldest = Rgb(255, 226, 150, 255);
  look.endSizeFactor = 0.2f;
  look.texture = SalonTextures::Sparkle();
  AddSparkleBurst(*point, look);
  point->AddComponent<SparklePoint>();
  point->SetActive(false);
  return point;
}

// Group k twinkles over the fingertips in its own order: point i of every group lights together.
eng::Transform* SparkleGroup(GameObject* handRoot, const HandModel& hand, int k) {
  GameObject* group = handRoot->CreateChild("Glitter" + std::to_string(k + 1));
  // One row per group, one column per point. Every row visits all five fingers and one of them
  // twice, and no column repeats a finger, so groups lit at the same index twinkle on different
  // nails. The table has to grow along with kSparkleGroups or kSparklePoints, or the lookup reads
  // past its end.
  static const int kFingerOrder[4][6] = {{2, 1, 3, 0, 4, 2}, {1, 3, 2, 4, 0, 1}, {3, 2, 4, 1, 2, 0}, {4, 0, 1, 2, 3, 4}};
  for (int i = 0; i < AllFingersPosHandler::kSparklePoints; ++i) {
    const HandFinger& finger = hand.fingers[kFingerOrder[k][i]];
    // Cycles through 0.3, 0.55 and 0.8 of the natural nail's length. Group index 1 at point 1
    // gives a remainder of 2, hence 0.8.
    const float along = finger.nailLength * (0.3f + 0.25f * static_cast<float>((i + k) % 3));
    const float across = finger.nailWidth * (k % 2 == 0 ? 0.25f : -0.25f);
    SparkleAt(group, i, finger.nail->transform().TransformPoint({across, along, -0.004f}));
  }
  return &group->transform();
}

}  // namespace

AllFingersHand BuildAllFingersHand(eng::Scene& scene, int skinTone, eng::Transform* parent) {
  AllFingersHand out;
  out.hand = BuildHand(scene, skinTone, parent);
  GameObject* root = out.hand.root;
  // Held up to show the nails, the thumb comes in beside the fingers (lying on the rest it
  // splays out); the nails below are laid on the fingers as they stand then.
  eng::Transform& thumb = out.hand.fingers[HandModel::kThumb].root->transform();
  thumb.SetLocalEulerAngles(thumb.localEulerAngles() + kThumbIn);
  auto* handler = root->AddComponent<AllFingersPosHandler>();
  out.handler = handler;
  handler->Oval = ShapeNails(root, out.hand, NailShape::Oval);
  handler->Stiletto = ShapeNails(root, out.hand, NailShape::Stiletto);
  handler->Coffin = ShapeNails(root, out.hand, NailShape::Coffin);
  handler->Edge = ShapeNails(root, out.hand, NailShape::Edge);
  handler->Lipstick = ShapeNails(root, out.hand, NailShape::Lipstick);
  handler->MountainPeak = ShapeNails(root, out.hand, NailShape::Mountain_Peak);
  handler->StilettoSquare = ShapeNails(root, out.hand, NailShape::Stiletto_Square);
  eng::Ref<GameObject>* anchors[5] = {&handler->accessory1, &handler->accessory2, &handler->accessory3, &handler->accessory4,
                             &handler->accessory5};
  for (int f = 0; f < AllFingersPosHandler::kFingers; ++f) *anchors[f] = AccessoryAnchor(root, out.hand.fingers[f], f);
  eng::Ref<eng::Transform>* groups[4] = {&handler->glitter1, &handler->glitter2, &handler->glitter3, &handler->glitter4};
  for (int k = 0; k < AllFingersPosHandler::kSparkleGroups; ++k) *groups[k] = SparkleGroup(root, out.hand, k);
  // The acrylic nails cover the natural ones.
  for (HandFinger& finger : out.hand.fingers) finger.nail->SetActive(false);
  handler->PlaceAccessories(NailShape::Oval);
  return out;
}
