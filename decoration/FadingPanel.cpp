#include "decoration/FadingPanel.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

void FadingPanel::StartClosed() {
  if (!_canvasGroup) _canvasGroup = GetComponent<eng::CanvasGroup>();
  SetOpen(false);
  if (_canvasGroup) _canvasGroup->alpha = 0.0f;
}

void FadingPanel::SetOpen(bool open) {
  _isOpen = open;
  if (!_canvasGroup) return;
  _canvasGroup->interactable = open;
  _canvasGroup->blocksRaycasts = open;
}

// One frame of the fade towards open or closed, at _openSpeed alpha per second.
void FadingPanel::Update() {
  if (!_canvasGroup) return;
  const float step = time().deltaTime * _openSpeed;
  // At 5 per second a 0.02 s frame changes alpha by 0.1, so a full fade takes 0.2 s.
  _canvasGroup->alpha = std::clamp(_canvasGroup->alpha + (_isOpen ? step : -step), 0.0f, 1.0f);
}

