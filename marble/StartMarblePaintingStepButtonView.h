#pragma once
// A button that starts a marble-painting step: the marble button of the decoration screen
// (Pouring), the button that ends pouring (Stiring) and the one that ends stirring (Dipping).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "progress/MarblePaintingSubState.h"

class PlayPhaseReports;

class StartMarblePaintingStepButtonView : public eng::ComponentOf<StartMarblePaintingStepButtonView> {
 public:
  // Preference key of the marble tickets won on the prize wheel.
  static constexpr const char* kTicketKey = "openMarble";

  MarblePaintingSubState stepToStart = MarblePaintingSubState::None;
  eng::Ref<eng::GameObject> stencilPanel;
  eng::Ref<PlayPhaseReports> _playPhasesControl;

  static inline eng::Event<MarblePaintingSubState> RequestMarblePaintingStep;

  void Awake() override;
  void OnButtonClicked();
  void OpenMarblePaint();

 private:
  void UseTicket();
};
