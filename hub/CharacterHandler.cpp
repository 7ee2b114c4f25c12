#include "hub/CharacterHandler.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "framework/CameraManager.h"
#include "hub/Character.h"

eng::GameObject* CharacterHandler::SpawnCharacter() { return Spawn(pf_character, "customer"); }

eng::GameObject* CharacterHandler::SpawnVipCharacter() { return Spawn(pf_vipCharacter, "special customer"); }

eng::GameObject* CharacterHandler::Spawn(eng::GameObject* pf, const char* what) {
  if (!pf) {
    eng::Debug::LogWarning(std::string("CharacterHandler: no template for the ") + what + "; nobody walks in");
    return nullptr;
  }
  // Her entry animation starts by itself.
  eng::GameObject* customer = gameObject()->scene()->Instantiate(*pf, &transform());
  // Switched on explicitly, so a template kept inactive still gives a visible customer.
  customer->SetActive(true);
  return customer;
}

Character* CharacterHandler::FirstCharacter() const {
  for (eng::Transform* child : transform().children()) {
    // A destroyed customer can remain a child until the frame ends; without this test she could be
    // picked instead of the next one.
    if (child->gameObject()->isDestroying()) continue;
    if (auto* c = child->gameObject()->GetComponent<Character>()) return c;
  }
  return nullptr;
}

void CharacterHandler::MoveCharacterOut() {
  StandingCamera();
  if (Character* c = FirstCharacter()) c->MoveCharaterOut();
  eng::Debug::Log("<------> character moved out");
}

void CharacterHandler::SkipCharacter() {
  if (Character* c = FirstCharacter()) c->SkipCharacter();
  StandingCamera();
}

void CharacterHandler::PlayerEntered() {
  // Cleared before the event, so listeners already see the new customer as not done.
  isCustomerDone = false;
  OnPlayerEntered.Invoke();
}

void CharacterHandler::CharacterSitting() {
  if (cameraManager) cameraManager->CharacterSittingCam();
}

void CharacterHandler::StandingCamera() {
  if (cameraManager) cameraManager->CharacterStandingCam();
}

void CharacterHandler::HappyConfetti() {
  if (!happyConfetti) return;
  // Cheers at 0 s and 2 s share one timer, so the confetti goes off at 3 s.
  happyConfetti->SetActive(true);
  // A second cheer within the three seconds does not keep it going longer.
  if (!IsInvoking("DeActivateConfietti")) Invoke("DeActivateConfietti", kConfettiSeconds, [this] { DeActivateConfietti(); });
}

void CharacterHandler::DeActivateConfietti() {
  if (happyConfetti) happyConfetti->SetActive(false);
}

