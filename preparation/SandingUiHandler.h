#pragma once
// The sanding screen: when the nail is done it shows one praise line picked at random from the
// children of `endMessagesParent`; all of them are hidden each time the screen opens.
#include "engine/core/Component.h"

namespace eng {
class Transform;
}

class SandingUiHandler : public eng::ComponentOf<SandingUiHandler> {
 public:
  eng::Ref<eng::Transform> endMessagesParent;

  void OnEnable() override;
  void ShowEndMessage();
};
