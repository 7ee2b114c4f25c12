#include "decoration/StencilStepHandler.h"

void StencilStepHandler::OnEnable() {
  appliedOnFingers = false;
  if (usedNail) usedNail->SetActive(true);
}
