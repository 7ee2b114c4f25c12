#pragma once
// The two customer templates the hub's customer spot copies: the everyday customer and the VIP
// guest. Each is a built customer (CustomerBuilder) carrying every outfit and hair variant as
// an inactive child, a Character that picks and colours one of each when she arrives, and an
// Animator playing the walk-in, sit, cheer and walk-out clips of CustomerAnimations.
//
// Tops hang under the Chest joint ("TopBlouse", "TopTee", "TopSweater"), bottoms under the
// Skirt joint ("BottomALine", "BottomPleated", "BottomBubble"), hair under the Skull
// ("HairBun", "HairPonytail", "HairBob", "HairLong"). A style's recolourable cloth uses a
// material named "Cloth", hair one named "Hair"; trims keep their colour.
#include <memory>

namespace eng {
class AnimatorController;
class GameObject;
class Scene;
}  // namespace eng

inline constexpr const char* kCustomerTopStyles[] = {"TopBlouse", "TopTee", "TopSweater"};
inline constexpr const char* kCustomerBottomStyles[] = {"BottomALine", "BottomPleated", "BottomBubble"};
inline constexpr const char* kCustomerHairStyles[] = {"HairBun", "HairPonytail", "HairBob", "HairLong"};

// Builds the template at the root of `store` (a template store: its components do not run).
eng::GameObject* BuildCustomerTemplate(eng::Scene& store, bool vip,
                                       const std::shared_ptr<eng::AnimatorController>& controller);
