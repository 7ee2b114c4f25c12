#include "marble/StartMarblePaintingStepButtonView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "framework/PlayPhaseReports.h"
#include "progress/Progress.h"

void StartMarblePaintingStepButtonView::Awake() {
  // Without a button there is no click to listen for, and the step can be started only by calling
  // OpenMarblePaint directly.
  if (auto* button = GetComponent<eng::Button>())
    button->onClick.Add(this, &StartMarblePaintingStepButtonView::OnButtonClicked);
  else
    eng::Debug::LogWarning("StartMarblePaintingStepButtonView: no button on " + gameObject()->name());
}

void StartMarblePaintingStepButtonView::OnButtonClicked() {
  eng::Debug::Log("stepToStart" + std::string(MarblePaintingSubStateName(stepToStart)));
  OpenMarblePaint();
}

void StartMarblePaintingStepButtonView::OpenMarblePaint() {
  Progress& progress = Progress::Instance();
  // Only the first step moves the mini level on, so one painting counts once although three
  // buttons share this code.
  if (stepToStart == MarblePaintingSubState::Pouring) {
    eng::Debug::Log("miniLevelID :: " + std::to_string(progress.CurrentMiniLevel()));
    progress.SetCurrentMiniLevel(progress.CurrentMiniLevel() + 1);
    if (_playPhasesControl) _playPhasesControl->SendAnalyticsEvent("toolMiniLevelStarted", "marblePaint");
    UseTicket();
  }
  progress.SetSelectedLevelInPolishing(3);
  // Done before the request, so its listeners already find the level selected and the panel
  // hidden.
  if (stencilPanel) stencilPanel->SetActive(false);
  RequestMarblePaintingStep.Invoke(stepToStart);
}

// A ticket from the prize wheel pays for one marble painting; it is spent when the painting
// starts, never by the later step buttons.
void StartMarblePaintingStepButtonView::UseTicket() {
  // A missing key reads as 0. Having no ticket does not stop the painting: this only deducts one
  // if there is one, and the count never drops below zero here.
  eng::Preferences& prefs = runtime().prefs();
  const int tickets = prefs.GetInt(kTicketKey, 0);
  if (tickets <= 0) return;
  prefs.SetInt(kTicketKey, tickets - 1);
  eng::Debug::Log("ZP_DEBUG:: openMarble ticket used, " + std::to_string(tickets - 1) + " left");
}
