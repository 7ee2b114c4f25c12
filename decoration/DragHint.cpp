#include "decoration/DragHint.h"

#include "engine/core/GameObject.h"
#include "framework/InputManager.h"

void DragHint::Awake() {
  InputManager::MouseDragStarted.Add(this, [this](glm::vec2) { Show(hint, false); });
}

void DragHint::OnEnable() {
  if (showOnEnable) Show(hint, true);
}

void DragHint::OnDisable() { Show(hint, false); }

void DragHint::Ask() {
  if (isActiveAndEnabled()) Show(hint, true);
}

