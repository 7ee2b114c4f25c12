#include "preparation/PowderStepHandler.h"

#include "preparation/ManipulateNailBlob.h"

void PowderStepHandler::OnEnable() {
  isPowderSelected = false;
  moveMachineOut = false;
  if (glitterEffect) glitterEffect->SetActive(false);
  if (usedNail) usedNail->SetActive(true);
}

void PowderStepHandler::ShowGlitterEffect() {
  if (glitterEffect) glitterEffect->SetActive(true);
}

void PowderStepHandler::RemoveUsedNail() {
  if (usedNail) usedNail->SetActive(false);
  if (glitterEffect) glitterEffect->SetActive(false);
}

void PowderStepHandler::ReportDoneForDevelopment() {
  isPowderSelected = true;
  if (!mainPowder) mainPowder = GetComponentInChildren<ManipulateNailBlob>(true);
  if (!mainPowder) return;
  mainPowder->IS_READY_FOR_POWDER = true;
  mainPowder->shapedAmount = 1.0f;
}

void PowderStepHandler::RemapReferences(const eng::ObjectRemap& remap) {
  remap(mainPowder);
  remap(glitterEffect);
  remap(usedNail);
}
