#pragma once
// The filing step: the filer and the nail being filed to its shape. The filing itself comes with
// the filing tool; the phase state reads FILING_DONE and hands the nail on with MoveToNextStep.
#include "engine/core/Component.h"

class FilingSystem : public eng::ComponentOf<FilingSystem> {
 public:
  bool FILING_DONE = false;
  // Set once the filed nail has been handed to the decoration step.
  bool handedOn = false;

  void OnEnable() override { handedOn = false; }
  void MoveToNextStep() { handedOn = true; }
  // Development cheat: the step reports the nail filed.
  void ReportDoneForDevelopment() { FILING_DONE = true; }
};
