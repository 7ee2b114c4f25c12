#pragma once
// Tells layout groups how big an element wants to be, or that it stays out of the layout.
// Negative values mean "not set".
#include "engine/core/Component.h"
#include "engine/ui/UiChangeSource.h"

namespace eng {

class LayoutElement : public ComponentOf<LayoutElement>, public UiChangeSource {
 public:
  bool ignoreLayout = false;
  float preferredWidth = -1.0f;
  float preferredHeight = -1.0f;
  float flexibleWidth = -1.0f;
  float flexibleHeight = -1.0f;

  void WriteLayoutKey(UiChangeKey& key) const override {
    key.Add(ignoreLayout);
    key.Add(preferredWidth);
    key.Add(preferredHeight);
    key.Add(flexibleWidth);
    key.Add(flexibleHeight);
  }
};

}  // namespace eng
