#pragma once
// Starts the layered-nail exercise of a master-class level: the decoration screen calls
// OpenLayeredNail() when it opens on such a level (there is nothing to press).
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class Button;
}
class PlayPhaseReports;

class LayeredNailStartButton : public eng::ComponentOf<LayeredNailStartButton> {
 public:
  static inline eng::Event<> PaintingStartRequested;

  eng::Ref<PlayPhaseReports> _playPhasesControl;
  eng::Ref<eng::Button> _button;
  eng::Ref<eng::GameObject> stencilPanel;
  eng::Ref<eng::GameObject> colorStep;
  eng::Ref<eng::GameObject> paintableController;

  void OpenLayeredNail();
  void Update() override;

 private:
  // The screen may hand over before the decoration step is on the table: the start waits until
  // the controller is live to hear it.
  bool startPending_ = false;
};
