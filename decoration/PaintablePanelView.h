#pragma once
// The fading panel of the painting controls (colours, finish and undo): open while painting.
#include "engine/core/Component.h"

namespace eng {
class CanvasGroup;
}

class PaintablePanelView : public eng::ComponentOf<PaintablePanelView> {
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
