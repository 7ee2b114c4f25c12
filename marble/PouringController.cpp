/*
 * Runs pouring between the start and finish events of its step. A colour choice is stored and
 * broadcast, and a tap read in Update raises RequestDroplet; the tool and the surface react to
 * these events by themselves. The tutorial hands appear through delayed calls that are cancelled
 * by name.
 */
#include "marble/PouringController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "framework/HapticsManager.h"
#include "marble/ChangeColorButtonView.h"
#include "marble/MarblePaintingController.h"
#include "marble/PouringToolView.h"

void PouringController::Awake() {
  if (!vibration) vibration = HapticsManager::Find();
  MarblePaintingController::StepStarted.Add(this, &PouringController::OnPouringStarted);
  MarblePaintingController::StepFinished.Add(this, &PouringController::OnPouringFinished);
  ChangeColorButtonView::RequestColorChange.Add(this, &PouringController::OnColorChangeRequested);
  ShowTool(false);
}

void PouringController::ShowTool(bool shown) {
  if (tool) tool->gameObject()->SetActive(shown);
}

void PouringController::ShowFirstHand(bool shown) {
  if (tutorialHand1) tutorialHand1->SetActive(shown);
  if (tutorialHand1_text) tutorialHand1_text->SetActive(shown);
}

void PouringController::OnPouringStarted(MarblePaintingSubState s) {
  if (s != MarblePaintingSubState::Pouring) return;
  _canPour = true;
  // The tool is activated before the colour goes out, because PouringToolView ignores colour
  // changes while it is inactive.
  ShowTool(true);
  // The first colour is announced as if it had been chosen; with no colours configured, the
  // previous _currentColor is sent again.
  if (config && !config->colors.empty()) _currentColor = config->colors.front().paintColor;
  PouringColorChanged.Invoke(_currentColor);
  _tutMinInterval = 0;
  Invoke("ShowFirstHand", 1.0f, [this] { ShowFirstHand(true); });
}

void PouringController::OnPouringFinished(MarblePaintingSubState s) {
  if (s != MarblePaintingSubState::Pouring) return;
  _canPour = false;
  ShowTool(false);
  // Pending calls are cancelled as well as the hands hidden, otherwise a hand still due would
  // appear after the step has ended.
  CancelInvoke("ShowFirstHand");
  CancelInvoke("ShowSecondHand");
  ShowFirstHand(false);
  if (tutorialHand2) tutorialHand2->SetActive(false);
}

void PouringController::OnColorChangeRequested(eng::Color c) {
  const int tutorialChoices = config ? config->tutorialMinInterval : 0;
  // With a limit of 2, the first two choices take this branch (0 to 1, then 1 to 2) and swap the
  // first hand for the second; later choices leave the hands alone.
  if (_tutMinInterval < tutorialChoices) {
    ++_tutMinInterval;
    CancelInvoke("ShowFirstHand");
    ShowFirstHand(false);
    Invoke("ShowSecondHand", 0.4f, [this] {
      if (tutorialHand2) tutorialHand2->SetActive(true);
    });
  }
  _currentColor = c;
  PouringColorChanged.Invoke(c);
  if (config && config->autopourDropletOnColorChosen) {
    // Another choice within the second restarts the countdown, so quick changes give a single
    // drop, in the last colour chosen.
    _pourScheduled = true;
    _pourDelayTimer = 1.0f;
  }
}

void PouringController::Update() {
  if (!_canPour) return;
  const float dt = time().deltaTime;
  _dropletsDelayTimer += dt;
  const eng::Input& input = runtime().input();
  const float minInterval = config ? config->dropletsMinInterval : 1.0f;
  const bool inTapArea = input.mousePosition().y > kTapAreaBottom * float(input.screenHeight());
  // The timer runs only while pouring is allowed and must exceed the interval, so early taps are
  // dropped, not queued. On a screen 1920 high, a tap must be above 576.
  if (input.GetMouseButtonDown() && inTapArea && _dropletsDelayTimer > minInterval) {
    RequestDroplet.Invoke();
    _dropletsDelayTimer = 0.0f;
    if (tutorialHand2) tutorialHand2->SetActive(false);
    if (config && _tutMinInterval < config->tutorialMinInterval)
      Invoke("ShowFirstHand", 1.0f, [this] { ShowFirstHand(true); });
    if (vibration) vibration->HeavyImpact();
  }
  // The automatic drop runs on its own countdown and neither checks nor resets the interval
  // between taps.
  if (_pourScheduled) {
    _pourDelayTimer -= dt;
    if (_pourDelayTimer <= 0.0f) {
      RequestDroplet.Invoke();
      _pourScheduled = false;
    }
  }
}
