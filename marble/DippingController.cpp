/*
 * Times the dip and announces its moments as events. The Dipping step starts it, and Update then
 * sends the dent weight each frame, asks once for the pattern and finally raises DippingFinished.
 */
#include "marble/DippingController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "marble/MarblePaintingController.h"

void DippingController::Awake() {
  MarblePaintingController::StepStarted.Add(this, &DippingController::OnStepStarted);
}

void DippingController::OnStepStarted(MarblePaintingSubState s) {
  if (s == MarblePaintingSubState::Dipping) {
    _dippingInProgress = true;
    _applyRequested = false;
    DippingStarted.Invoke();
  } else if (s == MarblePaintingSubState::Pouring) {
    FluidShapeRequested.Invoke(0.0f);  // flat water for a new painting
  }
}

void DippingController::Update() {
  if (!_dippingInProgress || !config) return;
  _dippingAnimationTimer += time().deltaTime;
  FluidShapeRequested.Invoke(config->fluidBlendShapeAnimation.Evaluate(_dippingAnimationTimer));
  if (!_applyRequested && _dippingAnimationTimer >= config->applyTime) {
    // Later frames are also past applyTime, so this flag keeps the request to one per dip.
    _applyRequested = true;
    ApplyRequested.Invoke();
  }
  if (_dippingAnimationTimer >= config->dippingAnimationTime) {
    _dippingInProgress = false;
    // The next dip counts from 0 again because of this reset.
    _dippingAnimationTimer = 0.0f;
    eng::Debug::Log("<---> dipping finished");
    DippingFinished.Invoke();
  }
}
