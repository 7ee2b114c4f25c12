#include "decoration/PaintableColorChangeLayoutView.h"

#include <vector>

#include "decoration/PaintableColorChangeButtonView.h"
#include "decoration/PaintableController.h"
#include "decoration/PaintingNames.h"
#include "engine/core/Log.h"

void PaintableColorChangeLayoutView::Awake() {
  if (!_transform) _transform = &transform();
  PaintableController::RequestColorChangeButtonSpawn.Add(this, &PaintableColorChangeLayoutView::OnSpawnRequested);
  PaintableController::RequestPaintingStart.Add(this, &PaintableColorChangeLayoutView::OnPaintingStart);
}

void PaintableColorChangeLayoutView::OnSpawnRequested(eng::GameObject* prefab, const PaintableColorConfig* color) {
  if (!prefab || !color || !gameObject()->scene()) return;
  if (newPass_) {
    // Taken out of the row at once (they are freed at the end of the frame).
    std::vector<eng::GameObject*> old;
    for (int i = 0; i < _transform->childCount(); ++i) old.push_back(_transform->GetChild(i)->gameObject());
    for (eng::GameObject* button : old) {
      button->transform().SetParent(nullptr, false);
      button->SetActive(false);
      eng::Destroy(button);
    }
    newPass_ = false;
  }
  eng::GameObject* button = gameObject()->scene()->Instantiate(*prefab, _transform);
  button->SetActive(true);
  button->SetName(painting_step::ColorButton(color->name));
  auto* view = button->GetComponent<PaintableColorChangeButtonView>();
  if (!view) {
    eng::Debug::LogWarning("ZP_DEBUG:: colour button template has no PaintableColorChangeButtonView");
    return;
  }
  view->InitializeButton(color);
}

