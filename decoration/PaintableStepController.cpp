#include "decoration/PaintableStepController.h"

#include "decoration/LayeredNailPaintableTool.h"
#include "decoration/PaintableController.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "progress/Progress.h"

void PaintableStepController::Awake() {
  if (!_animator && paintStep) _animator = paintStep->GetComponent<eng::Animator>();
  PaintableController::RequestPaintingStart.Add(this, &PaintableStepController::OnPaintingStart);
  PaintableController::RequestPaintingFinish.Add(this, &PaintableStepController::OnPaintingFinish);
  // The picked colour is dropped here, since the animation needs only the fact of a change.
  PaintableController::RequestColorChange.Add(this, [this](const PaintableColorConfig*) { OnColorChange(); });
  PaintableController::RequestShowPaint.Add(this, &PaintableStepController::OnShowPaint);
  LayeredNailPaintableTool::RequestHidePaint.Add(this, &PaintableStepController::OnHidePaint);
}

void PaintableStepController::ShowFirstChild(bool shown) {
  if (paintStep && paintStep->transform().childCount() > 0) paintStep->transform().GetChild(0)->gameObject()->SetActive(shown);
}

void PaintableStepController::OnPaintingStart() {
  // The child is switched off before its parent comes on, so it does not show until OnShowPaint.
  if (Progress::Instance().IS_LayeredNails_LEVEL()) ShowFirstChild(false);
  if (paintStep) paintStep->SetActive(true);
}

void PaintableStepController::OnPaintingFinish() {
  if (paintStep) paintStep->SetActive(false);
}

void PaintableStepController::OnColorChange() {
  if (!Progress::Instance().IS_LayeredNails_LEVEL() && _animator) _animator->SetTrigger("ColorChange");
}

void PaintableStepController::OnShowPaint() {
  ShowFirstChild(true);
  if (_animator) _animator->SetBool("Show", true);
}

void PaintableStepController::OnHidePaint() {
  if (!_animator) return;
  _animator->SetBool("Show", false);
  _animator->SetTrigger("Hide");
}

