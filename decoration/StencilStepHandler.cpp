#include "decoration/StencilStepHandler.h"

void StencilStepHandler::OnEnable() {
  appliedOnFingers = false;
  // The stand-in nail shows only until a filed nail has been handed over.
  if (usedNail) usedNail->SetActive(nailModel == nullptr);
}
