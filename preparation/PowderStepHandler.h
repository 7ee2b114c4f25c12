#pragma once
// The powdering step on the work table: the powder tin, the dipped nail and its acrylic blob.
// The choice of shape and powder and the dipping come with the powdering tools; the phase state
// reads the flags here and drives the end of the step.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

class ManipulateNailBlob;

class PowderStepHandler : public eng::ComponentOf<PowderStepHandler> {
 public:
  bool isPowderSelected = false;
  bool moveMachineOut = false;
  // The blob being shaped on the nail; null until the nail has been dipped.
  ManipulateNailBlob* mainPowder = nullptr;
  eng::GameObject* glitterEffect = nullptr;
  eng::GameObject* usedNail = nullptr;
  // The level's powder look for the new nail; null until the powder is chosen.
  std::shared_ptr<eng::Material> nailMaterial;

  void OnEnable() override;
  void ShowGlitterEffect();
  void RemoveUsedNail();
  // Development cheat: powder chosen, nail dipped and the blob fully shaped.
  void ReportDoneForDevelopment();

  void RemapReferences(const eng::ObjectRemap& remap) override;
};
