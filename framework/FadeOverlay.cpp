#include "framework/FadeOverlay.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasGroup.h"

void FadeOverlay::OnEnable() {
  elapsed_ = 0.0f;
  if (auto* group = GetComponent<eng::CanvasGroup>()) group->alpha = 1.0f;
}

void FadeOverlay::HoldOpaque(float seconds) {
  elapsed_ = 0.0f;
  hold_ = std::max(0.0f, seconds);
  if (auto* group = GetComponent<eng::CanvasGroup>()) group->alpha = 1.0f;
}

void FadeOverlay::Update() {
  elapsed_ += time().deltaTime;
  const float fading = std::max(0.0f, elapsed_ - hold_);
  const float t = duration > 0.0f ? fading / duration : 1.0f;
  if (auto* group = GetComponent<eng::CanvasGroup>()) group->alpha = t >= 1.0f ? 0.0f : 1.0f - t * t;
  if (t >= 1.0f) {
    hold_ = 0.0f;
    gameObject()->SetActive(false);
  }
}
