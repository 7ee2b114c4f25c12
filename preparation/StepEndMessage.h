#pragma once
// The "well done" line a step's screen shows when the step is finished; hidden again each time
// the screen opens.
#include "engine/core/Component.h"

class StepEndMessage : public eng::ComponentOf<StepEndMessage> {
 public:
  eng::Ref<eng::GameObject> endMessage;

  void OnEnable() override {
    if (endMessage) endMessage->SetActive(false);
  }
  void ShowEndMessage() {
    if (endMessage) endMessage->SetActive(true);
  }
};
