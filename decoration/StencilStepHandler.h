#pragma once
// The decoration step on the work table: the nail being decorated. The decoration tools (stencils,
// accessories, polish, marble) come later; the phase state reads paintingDone and, when the phase
// is over, copies the design onto the whole hand and clears the nail away.
#include "engine/core/Component.h"

class StencilStepHandler : public eng::ComponentOf<StencilStepHandler> {
 public:
  bool paintingDone = false;
  eng::GameObject* usedNail = nullptr;
  // The filed nail handed over by the filing step, kept under nailParent.
  eng::GameObject* nailModel = nullptr;
  eng::Transform* nailParent = nullptr;
  // Set once the design has been copied onto the five-finger hand.
  bool appliedOnFingers = false;

  void OnEnable() override;
  void ApplyNailOnFingers() { appliedOnFingers = true; }
  void RemoveUsedNail() {
    if (usedNail) usedNail->SetActive(false);
    if (nailModel) nailModel->SetActive(false);
  }
  // A filed nail has arrived: it takes the place of the stand-in nail.
  void GetReadyForStencil() {
    if (usedNail) usedNail->SetActive(false);
    if (nailModel) nailModel->SetActive(true);
  }
  // Development cheat: the step reports the design finished.
  void ReportDoneForDevelopment() { paintingDone = true; }

  void RemapReferences(const eng::ObjectRemap& remap) override {
    remap(usedNail);
    remap(nailModel);
    remap(nailParent);
  }
};
