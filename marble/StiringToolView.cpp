/*
 * Poses the needle from StiringController's events: the position moves the holder, the progress
 * lifts and tilts the needle.
 */
#include "marble/StiringToolView.h"

#include "engine/core/Transform.h"
#include "marble/StiringController.h"

void StiringToolView::Awake() {
  _transformCached = &transform();
  StiringController::StiringWorldPositionChanged.Add(this, &StiringToolView::OnPositionChanged);
  StiringController::StiringStartingChanged.Add(this, &StiringToolView::OnStartingChanged);
  OnStartingChanged(0.0f);
}

void StiringToolView::OnPositionChanged(glm::vec3 p) { _transformCached->localPosition = p; }

void StiringToolView::OnStartingChanged(float q) {
  if (!needleTransform || !config) return;
  // With the default curve, q = 0 gives the full 0.3 lift and q = 1 gives none.
  needleTransform->localPosition = glm::vec3(0, 1, 0) * config->heightChangeAnimation.Evaluate(1.0f - q) * config->hightChange;
  needleTransform->localRotation = glm::quat(glm::radians(glm::mix(config->topRotation, config->botRotation, q)));
}
