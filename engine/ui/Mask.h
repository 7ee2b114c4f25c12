#pragma once
// A mask whose own graphic marks the clipping area (a scroll view's viewport image); the graphic
// itself can be hidden while still clipping and catching touches.
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiChangeSource.h"

namespace eng {

class Mask : public ComponentOf<Mask, RectMask2D>, public UiChangeSource {
 public:
  bool showMaskGraphic = true;

  void WriteLayoutKey(UiChangeKey& key) const override { key.Add(showMaskGraphic); }
};

}  // namespace eng
