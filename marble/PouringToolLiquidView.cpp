/*
 * Holds a chosen colour back with a countdown, then writes it once to the renderer's own material.
 */
#include "marble/PouringToolLiquidView.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "marble/PouringController.h"

void PouringToolLiquidView::Awake() {
  if (!_renderer) _renderer = GetComponent<eng::Renderer>();
  if (_renderer) _renderer->material();  // its own copy, so other users of the look keep theirs
  PouringController::PouringColorChanged.Add(this, &PouringToolLiquidView::OnColorChanged);
}

// A choice made during the countdown replaces the colour and restarts the wait, so only the last
// one is applied.
void PouringToolLiquidView::OnColorChanged(eng::Color c) {
  _targetColor = c;
  _changeColorTimer = _changeColorTime;
}

void PouringToolLiquidView::Update() {
  // Zero or below means idle, which is also the starting state.
  if (_changeColorTimer <= 0.0f) return;
  _changeColorTimer -= time().deltaTime;
  if (_changeColorTimer <= 0.0f && _renderer) _renderer->material()->SetMainColor(_targetColor);
}
