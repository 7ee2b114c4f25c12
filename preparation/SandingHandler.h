#pragma once
// The sanding step on the work table: the machine that takes the old nail off. The sanding
// itself comes with the sanding tool; the phase state reads the done flag and drives the end of
// the step through the operations below.
#include "engine/core/Component.h"

class SandingHandler : public eng::ComponentOf<SandingHandler> {
 public:
  bool SANDING_DONE = false;
  // Set when the machine should leave the table.
  bool moveMachineOut = false;
  // Dust burst shown when the nail is done.
  eng::GameObject* particleEffect = nullptr;
  // The old nail on the worked finger.
  eng::GameObject* usedNail = nullptr;

  void OnEnable() override;
  void RemoveUsedNail();
  void DisableParticleEffect();
  // Development cheat: the step reports the nail sanded.
  void ReportDoneForDevelopment() { SANDING_DONE = true; }

  void RemapReferences(const eng::ObjectRemap& remap) override {
    remap(particleEffect);
    remap(usedNail);
  }
};
