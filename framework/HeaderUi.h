#pragma once
// The coin counter of the screen header.
#include "engine/core/Component.h"

namespace eng {
class Text;
}

class HeaderUi : public eng::ComponentOf<HeaderUi> {
 public:
  eng::Ref<eng::Text> mCurrencyText;

  void Awake() override;
  void OnDestroy() override;
  void UpdateText();

 private:
  // Set once Awake has subscribed; OnDestroy unsubscribes only then.
  bool subscribed_ = false;
};
