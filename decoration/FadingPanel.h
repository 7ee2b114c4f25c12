#pragma once
// What both painting panels share (the painting controls and the blur pass's): a panel that is
// open takes touches and fades in, a closed one lets touches through and fades out. Each panel
// opens and closes on its own events.
#include "engine/core/Component.h"

namespace eng {
class CanvasGroup;
}

class FadingPanel : public eng::Component {
 public:
  eng::Ref<eng::CanvasGroup> _canvasGroup;
  static constexpr float _openSpeed = 5.0f;

  bool isOpen() const { return _isOpen; }

  void Update() override;

 protected:
  // Takes the object's canvas group if none was given and starts closed and transparent.
  void StartClosed();
  void SetOpen(bool open);

 private:
  bool _isOpen = false;
};
