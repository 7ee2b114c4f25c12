#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace eng {

bool Button::IsInteractable() const {
  return interactable && enabled() && gameObject() && CanvasGroup::Combined(gameObject()).interactable;
}

void Button::Press() {
  if (IsInteractable() && gameObject()->activeInHierarchy()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEventData&) {
  held_ = true;
  inside_ = true;
}

void Button::OnPointerInside(bool inside) { inside_ = inside; }

void Button::OnPointerUp(const PointerEventData&) {
  held_ = false;
  inside_ = false;
}

void Button::OnPointerClick(const PointerEventData&) { Press(); }

Graphic* Button::Target() const { return targetGraphic ? targetGraphic : GetComponent<Graphic>(); }

Color Button::TargetTint() const {
  if (transition == Transition::None) return {1.0f, 1.0f, 1.0f, 1.0f};
  if (!IsInteractable()) return disabledColor;
  return isPressed() ? pressedColor : normalColor;
}

float Button::TargetScale() const { return isPressed() && IsInteractable() ? pressedScale : 1.0f; }

void Button::Snap() {
  tint_ = TargetTint();
  scale_ = TargetScale();
  if (Graphic* g = Target()) g->SetTransitionTint(tint_);
}

void Button::OnEnable() { Snap(); }

void Button::OnDisable() {
  held_ = inside_ = false;
  scale_ = 1.0f;
  tint_ = {1.0f, 1.0f, 1.0f, 1.0f};
  if (Graphic* g = Target()) g->SetTransitionTint(tint_);
}

void Button::LateUpdate() {
  const float dt = time().unscaledDeltaTime;
  const float k = fadeDuration <= 0.0f ? 1.0f : std::clamp(dt / fadeDuration, 0.0f, 1.0f);
  tint_ = tint_ + (TargetTint() - tint_) * k;
  scale_ = scale_ + (TargetScale() - scale_) * k;
  if (Graphic* g = Target()) g->SetTransitionTint(tint_);
}

void Button::RemapReferences(const ObjectRemap& remap) { remap(targetGraphic); }

}  // namespace eng
