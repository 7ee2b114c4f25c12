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

  PlayPhaseReports* _playPhasesControl = nullptr;
  eng::Button* _button = nullptr;
  eng::GameObject* stencilPanel = nullptr;
  eng::GameObject* colorStep = nullptr;
  eng::GameObject* paintableController = nullptr;

  void OpenLayeredNail();
  void Update() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  // The screen may hand over before the decoration step is on the table: the start waits until
  // the controller is live to hear it.
  bool startPending_ = false;
};
