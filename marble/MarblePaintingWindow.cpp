/*
 * Fades a canvas group according to one flag: the step events set _isOpen and put alpha at the
 * start of the fade, and Update moves it from there every frame. Events of other steps are
 * ignored.
 */
#include "marble/MarblePaintingWindow.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "marble/MarblePaintingController.h"

void MarblePaintingWindow::Awake() {
  _canvasGroup = GetComponent<eng::CanvasGroup>();
  if (!_canvasGroup) eng::Debug::LogWarning("MarblePaintingWindow: no canvas group, the window cannot fade");
  MarblePaintingController::StepStarted.Add(this, &MarblePaintingWindow::OnStepStarted);
  MarblePaintingController::StepFinished.Add(this, &MarblePaintingWindow::OnStepFinished);
}

void MarblePaintingWindow::OnStepStarted(MarblePaintingSubState s) {
  if (s != assosiatedStep || !_canvasGroup) return;
  _isOpen = true;
  _canvasGroup->alpha = 0.0f;
  _canvasGroup->interactable = true;
  _canvasGroup->blocksRaycasts = true;
}

void MarblePaintingWindow::OnStepFinished(MarblePaintingSubState s) {
  if (s != assosiatedStep || !_canvasGroup) return;
  _isOpen = false;
  // Jumps to full first, so a step that ends in the middle of its fade-in still gets a whole
  // fade-out.
  _canvasGroup->alpha = 1.0f;
  _canvasGroup->interactable = false;
  _canvasGroup->blocksRaycasts = false;
}

void MarblePaintingWindow::Update() {
  if (!_canvasGroup) return;
  // At 5 per second a frame of 0.02 s moves alpha by 0.1, so ten such frames make a full fade.
  const float step = time().deltaTime * (_isOpen ? _fadeSpeed : -_fadeSpeed);
  const float alpha = std::clamp(_canvasGroup->alpha + step, 0.0f, 1.0f);
  // The clamp lands exactly on 0 or 1, so a finished fade stops writing to the group.
  if (alpha != _canvasGroup->alpha) _canvasGroup->alpha = alpha;
}
