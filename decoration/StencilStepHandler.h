#pragma once
// The decoration step on the work table: the nail being decorated. The decoration tools (stencils,
// accessories, polish, marble) come later; the phase state reads paintingDone and, when the phase
// is over, copies the design onto the whole hand and clears the nail away.
#include "engine/core/Component.h"

class StencilStepHandler : public eng::ComponentOf<StencilStepHandler> {
 public:
  bool paintingDone = false;
  eng::GameObject* usedNail = nullptr;
  // Set once the design has been copied onto the five-finger hand.
  bool appliedOnFingers = false;

  void OnEnable() override;
  void ApplyNailOnFingers() { appliedOnFingers = true; }
  void RemoveUsedNail() {
    if (usedNail) usedNail->SetActive(false);
  }
  // Development cheat: the step reports the design finished.
  void ReportDoneForDevelopment() { paintingDone = true; }

  void RemapReferences(const eng::ObjectRemap& remap) override { remap(usedNail); }
};
