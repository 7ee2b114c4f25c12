#pragma once
// The "well done" line a step's screen shows when the step is finished; hidden again each time
// the screen opens.
#include "engine/core/Component.h"

class StepEndMessage : public eng::ComponentOf<StepEndMessage> {
 public:
  eng::GameObject* endMessage = nullptr;

  void OnEnable() override {
    if (endMessage) endMessage->SetActive(false);
  }
  void ShowEndMessage() {
    if (endMessage) endMessage->SetActive(true);
  }
  void RemapReferences(const eng::ObjectRemap& remap) override { remap(endMessage); }
};
