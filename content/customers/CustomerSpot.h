#pragma once
// The customer spot of the hub: the object carrying the CharacterHandler, with the customer
// templates, their animations and the happy confetti. Put under the salon stage's root: the
// customers walk in the stage's own coordinates (SalonCustomerPath).
namespace eng {
class GameObject;
class Runtime;
}  // namespace eng
class CameraManager;
class CharacterHandler;

// Template paths, kept for the whole run once built.
inline constexpr const char* kCustomerPrefabPath = "Prefab/Customers/Character";
inline constexpr const char* kVipCustomerPrefabPath = "Prefab/Customers/VipCharacter";

// The "CustomerSpot" child of `parent` with its handler wired to the cameras.
CharacterHandler* BuildCustomerSpot(eng::GameObject* parent, CameraManager* cameraManager);

// The two templates (built and registered on first use).
eng::GameObject* CustomerTemplate(eng::Runtime& runtime, bool vip);
