#include "decoration/PaintableBottleView.h"

#include "decoration/PaintableController.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

void PaintableBottleView::Awake() {
  if (!_renderer) _renderer = GetComponent<eng::Renderer>();
  PaintableController::RequestColorChange.Add(this, &PaintableBottleView::OnColorChange);
}

void PaintableBottleView::OnColorChange(const PaintableColorConfig* color) {
  _currentColor = color;
  // Another pick during the wait restarts it, so just the latest colour is applied.
  _delayTimer = kSwapDelay;
}

void PaintableBottleView::Update() {
  if (_delayTimer <= 0.0f) return;
  _delayTimer -= time().deltaTime;
  if (_delayTimer > 0.0f) return;
  if (_renderer && _currentColor && _currentColor->bottleMaterial) _renderer->SetSharedMaterial(_currentColor->bottleMaterial);
}

