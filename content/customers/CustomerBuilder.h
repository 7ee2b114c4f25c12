#pragma once
// Customers built by code: a friendly, slightly chibi woman about 1.65 m tall with a big round
// head, a cute face, hair in one of four styles, a dress, arms, legs and shoes, all smooth
// generated meshes. She is a tree of joints (empty objects at their pivots) that poses and
// animations turn; each joint carries its own meshes as children, so the body bends at the
// joints without gaps:
//
//   root "Customer" / "VipCustomer"   feet on the root's y = 0, facing +z
//     Hips                             pelvis
//       Skirt                          the skirt, swung forward (and shortened) to sit
//       Spine
//         Chest                        bodice, sleeves' shoulders
//           Neck
//             Head                     skull, "Face" (eyes, blush, smile), "Hair", VIP headwear
//           ArmL / ForearmL / HandL    the customer's left is -x
//           ArmR / ForearmR / HandR
//       LegL / ShinL / FootL
//       LegR / ShinR / FootR
//
// Limbs hang along the joint's -y. Joint rotations are Euler angles (ApplyPose): + x swings a
// limb backwards, - x forwards; + z swings it towards +x.
#include <string_view>

#include "content/customers/CustomerLook.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

// Where the joints sit in the rest (standing) pose, in metres, relative to their parent joint.
struct CustomerBody {
  static constexpr float kHipHeight = 0.86f;   // Hips above the feet
  static constexpr float kThigh = 0.40f;       // LegL -> ShinL
  static constexpr float kShin = 0.37f;        // ShinL -> FootL
  static constexpr float kAnkle = 0.07f;       // FootL above the sole
  static constexpr float kUpperArm = 0.25f;    // ArmL -> ForearmL
  static constexpr float kForearm = 0.22f;     // ForearmL -> HandL
  static constexpr float kHeadRadius = 0.15f;
  static constexpr float kHeadLift = 0.13f;    // skull centre above the Head joint
  static constexpr float kHeight = 1.65f;
  // How far the underside of the thighs is below the Hips joint when sitting; the Sit pose puts
  // that on the root's y = 0 (the seat).
  static constexpr float kSeatDrop = 0.09f;
};

// Every joint's object name, parents before children.
inline constexpr std::string_view kCustomerJoints[] = {
    "Hips",     "Skirt", "Spine", "Chest", "Neck",  "Head",  "ArmL",  "ForearmL", "HandL",
    "ArmR",     "ForearmR", "HandR", "LegL",  "ShinL", "FootL", "LegR", "ShinR",    "FootR"};

// A new customer at the scene's root, standing (rest pose). A skin tone outside 0..5 is
// clamped with a warning; colour indices wrap round their palettes.
eng::GameObject* BuildCustomer(eng::Scene& scene, const CustomerLook& look);

// Recolours a built customer's skin (every skin part shares one material).
void SetCustomerSkinTone(eng::GameObject* customer, int skinTone);
