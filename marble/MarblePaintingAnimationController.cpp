#include "marble/MarblePaintingAnimationController.h"

#include "engine/animation/Animator.h"
#include "framework/HapticsManager.h"
#include "marble/MarbleNames.h"
#include "marble/MarblePaintingController.h"

void MarblePaintingAnimationController::Awake() {
  _animatorCached = GetComponent<eng::Animator>();
  // An instance assigned beforehand is kept; the lookup only fills an empty reference.
  if (!vibration) vibration = HapticsManager::Find();
  MarblePaintingController::StepStarted.Add(this, &MarblePaintingAnimationController::OnStepStarted);
}

void MarblePaintingAnimationController::OnStepStarted(MarblePaintingSubState s) {
  if (!_animatorCached) return;
  if (s == MarblePaintingSubState::Dipping) _animatorCached->SetTrigger(marble_animation::kDip);
  if (s == MarblePaintingSubState::Pouring) _animatorCached->SetTrigger(marble_animation::kAwait);
}

void MarblePaintingAnimationController::OnDipped() {
  // Haptics are optional: with none found, the dip passes without a pulse.
  if (vibration) vibration->HeavyImpact();
}
