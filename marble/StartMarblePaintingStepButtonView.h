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
  eng::GameObject* stencilPanel = nullptr;
  PlayPhaseReports* _playPhasesControl = nullptr;

  static inline eng::Event<MarblePaintingSubState> RequestMarblePaintingStep;

  void Awake() override;
  void OnButtonClicked();
  void OpenMarblePaint();

  void RemapReferences(const eng::ObjectRemap& remap) override {
    remap(stencilPanel);
    remap(_playPhasesControl);
  }

 private:
  void UseTicket();
};
