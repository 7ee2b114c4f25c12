#pragma once
// The free-painting button on the decoration screen: hides the screen's choices, counts the tool
// mini level, shows the painting controller and asks it to start.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class Button;
}
class PlayPhaseReports;

class PaintableStartButtonView : public eng::ComponentOf<PaintableStartButtonView> {
 public:
  static inline eng::Event<> PaintingStartRequested;

  eng::Ref<PlayPhaseReports> _playPhasesControl;
  eng::Ref<eng::GameObject> paintableController;
  eng::Ref<eng::Button> _button;
  eng::Ref<eng::GameObject> stencilPanel;

  // The decoration tool number this path records for the level.
  static constexpr int kFreePaintingTool = 4;

  void Awake() override;
  void OnButtonClicked();
};
