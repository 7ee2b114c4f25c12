#pragma once
// The fading panel of the painting controls of the blur pass (its finish button): open while blurring.
#include "engine/core/Component.h"

namespace eng {
class CanvasGroup;
}

class PaintableBlurPanelView : public eng::ComponentOf<PaintableBlurPanelView> {
 public:
  eng::CanvasGroup* _canvasGroup = nullptr;
  static constexpr float _openSpeed = 5.0f;

  bool isOpen() const { return _isOpen; }

  void Awake() override;
  void Update() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void SetOpen(bool open);
  bool _isOpen = false;
};
