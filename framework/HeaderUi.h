/*
 * Keeps one text in step with the saved currency from Awake to OnDestroy.
 */
#pragma once
// The coin counter of the screen header.
#include "engine/core/Component.h"

namespace eng {
class Text;
}

class HeaderUi : public eng::ComponentOf<HeaderUi> {
 public:
  eng::Text* mCurrencyText = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override { remap(mCurrencyText); }
  void UpdateText();

 private:
  // Set once Awake has subscribed; OnDestroy unsubscribes only then.
  bool subscribed_ = false;
};
