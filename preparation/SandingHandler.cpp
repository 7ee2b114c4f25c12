#include "preparation/SandingHandler.h"

void SandingHandler::OnEnable() {
  // Each level starts with the machine at the table and the old nail on.
  moveMachineOut = false;
  if (usedNail) usedNail->SetActive(true);
}

void SandingHandler::RemoveUsedNail() {
  if (usedNail) usedNail->SetActive(false);
}

void SandingHandler::DisableParticleEffect() {
  if (particleEffect) particleEffect->SetActive(false);
}
