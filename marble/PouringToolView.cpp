#include "marble/PouringToolView.h"

#include "engine/animation/Animator.h"
#include "marble/MarbleNames.h"
#include "marble/PouringController.h"

void PouringToolView::Awake() {
  _animator = GetComponent<eng::Animator>();
  PouringController::PouringColorChanged.Add(this, &PouringToolView::OnColorChanged);
  PouringController::RequestDroplet.Add(this, &PouringToolView::OnDropletRequested);
}

void PouringToolView::OnColorChanged(eng::Color) {
  if (_animator && gameObject()->activeInHierarchy()) _animator->SetTrigger(marble_animation::kChangeColor);
}

void PouringToolView::OnDropletRequested() {
  if (_animator && gameObject()->activeInHierarchy()) _animator->SetTrigger(marble_animation::kDrip);
}
