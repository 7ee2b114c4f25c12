#pragma once
// The customer's right hand as it lies on the hand rest, built by code: forearm, a soft palm and
// five fingers of three knuckle segments each, every fingertip carrying a nail. The finished
// design is copied onto the five nails at the end of a level, so the model hands out each
// finger's nail object and renderer.
//
// The hand is built in its parent's frame the way the salon's hand rest is laid out: the origin
// is the top of the cushion under the palm, +z runs from the wrist to the fingertips and +y is
// the back of the hand; the thumb is on the -x side (a right hand, palm down). The middle
// finger's nail is the worked one: its centre lies about 13.5 cm along +z and 2 cm up, on the
// stage's nail spot.
//
// Names: "Hand" / "Palm" (palm, wrist and forearm in one); fingers "Thumb", "Index", "Middle", "Ring", "Little", each
// the knuckle joint at the finger's base carrying its first segment, with child joints
// "<Finger>2" and "<Finger>3"; "<Finger>3" carries the "Nail" (the plate's cuticle end on the
// fingertip, lying along +z, top up) and the nail's "Accessory" anchor on top of its middle.
// Nails draw with two material slots: 0 the nail's base (natural nail until a design is
// copied), 1 the colour layer ("Nail/ColorLayer", hidden with "_Amount" 1).
#include <array>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/render/Material.h"
#include "progress/GameEnums.h"

namespace eng {
class GameObject;
class MeshRenderer;
class Scene;
class Transform;
}  // namespace eng

struct HandFinger {
  eng::GameObject* root = nullptr;                // the knuckle joint ("Index")
  std::array<eng::GameObject*, 3> joints{};       // root, "<Finger>2", "<Finger>3"
  eng::GameObject* nail = nullptr;                // "Nail"
  eng::MeshRenderer* nailRenderer = nullptr;
  eng::GameObject* accessory = nullptr;           // "Accessory", on the nail's top
  float nailLength = 0.0f;                        // metres, cuticle to tip
  float nailWidth = 0.0f;
  // The fingertip under the nail: its radius across and how much lower than wide it is.
  float bedRadius = 0.0f;
  float bedFlatten = 1.0f;
};

// How far below the nail's plane (its +z) the fingertip's skin lies at `across` metres from the
// nail's middle line, at the cuticle; past the edge of the fingertip, the depth of its side.
float SkinDepthUnderNail(const HandFinger& finger, float across);

struct HandModel {
  static constexpr int kThumb = 0, kIndex = 1, kMiddle = 2, kRing = 3, kLittle = 4;
  // The finger whose nail is worked on in the play phases.
  static constexpr int kWorkedFinger = kMiddle;
  // How much the hand's nails arch (they sit on round fingertips).
  static constexpr float kNailCurvature = 0.5f;
  // The middle of the forearm's cut end at the elbow, in the hand's frame.
  static inline const glm::vec3 kElbowEnd{0.006f, 0.036f, -0.34f};

  eng::GameObject* root = nullptr;  // "Hand"
  eng::GameObject* palm = nullptr;
  std::array<HandFinger, 5> fingers{};  // thumb, index, middle, ring, little
  std::shared_ptr<eng::Material> skin;  // shared by every skin part
  NailShape nailShape = NailShape::Oval;

  eng::GameObject* nail(int finger) const { return fingers.at(finger).nail; }
  eng::MeshRenderer* nailRenderer(int finger) const { return fingers.at(finger).nailRenderer; }
};

// Builds the hand under `parent` (the scene's root when null) with skin tone 0..5 (clamped, with
// a warning) and oval natural nails.
HandModel BuildHand(eng::Scene& scene, int skinTone, eng::Transform* parent);

// Recolours the whole hand (clamped like BuildHand).
void SetHandSkinTone(HandModel& hand, int skinTone);

// Gives all five nails the plate of `shape`, each sized for its finger; materials stay.
void SetHandNailShape(HandModel& hand, NailShape shape);

// The names of the five fingers, thumb first.
inline constexpr const char* kHandFingerNames[5] = {"Thumb", "Index", "Middle", "Ring", "Little"};
