#pragma once
// Resizes its object to what its layout group or text needs, on the chosen axes (the content
// of a scroll view grows with its list).
#include "engine/core/Component.h"
#include "engine/ui/UiChangeSource.h"
#include "engine/ui/UiRect.h"

namespace eng {

class ContentSizeFitter : public ComponentOf<ContentSizeFitter>, public UiChangeSource {
 public:
  enum class FitMode { Unconstrained, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  // Called by the layout pass before the object's rect is computed.
  void Fit(const UiRect& parentRect);

  void WriteLayoutKey(UiChangeKey& key) const override;
};

}  // namespace eng
