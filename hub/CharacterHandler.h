#pragma once
// The customer spot of the hub: it creates the customers as its children, passes their
// animation milestones on to the hub screen and the cameras, and plays the happy confetti.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class CameraManager;

class CharacterHandler : public eng::ComponentOf<CharacterHandler> {
 public:
  static constexpr float kConfettiSeconds = 3.0f;

  eng::Ref<eng::GameObject> pf_character;     // regular customer template
  eng::Ref<eng::GameObject> pf_vipCharacter;  // special (VIP or layered-nail) customer template
  eng::Event<> OnPlayerEntered;                // the customer reached the chair
  bool isCustomerDone = false;
  eng::Ref<CameraManager> cameraManager;
  eng::Ref<eng::GameObject> happyConfetti;

  // A new customer walks in; answers it (null when the template is missing).
  eng::GameObject* SpawnCharacter();
  eng::GameObject* SpawnVipCharacter();
  // The oldest customer present walks out (the player skipped the special customer).
  void MoveCharacterOut();
  void SkipCharacter();

  // Called by the customers' animations.
  void PlayerEntered();
  void CharacterSitting();
  void HappyConfetti();
  void DeActivateConfietti();

  // The standing view of the hub.
  void StandingCamera();


 private:
  eng::GameObject* Spawn(eng::GameObject* pf, const char* what);
  class Character* FirstCharacter() const;
};
