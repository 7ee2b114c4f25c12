#pragma once
// A UI component whose fields feed the layout pass (sizes, anchors, layout settings, what
// touches can hit) or only the look of what is drawn (colours, fills, sprites). Each component
// writes its own fields, next to where they are declared, so a new field is not forgotten; the
// UI system compares what they write frame after frame (see UiChangeWatch).
#include "engine/ui/UiChangeKey.h"

namespace eng {

class UiChangeSource {
 public:
  virtual ~UiChangeSource() = default;
  virtual void WriteLayoutKey(UiChangeKey& /*key*/) const {}
  virtual void WriteLookKey(UiChangeKey& /*key*/) const {}
};

}  // namespace eng
