#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"

namespace eng {

void Button::WriteLayoutKey(UiChangeKey& key) const {
  // The pressed shrink scales the button and everything on it, as drawn.
  key.Add(scale_);
}

bool Button::IsInteractable() const {
  return interactable && enabled() && gameObject() && CanvasGroup::Combined(gameObject()).interactable;
}

void Button::Press() {
  if (!IsInteractable() || !gameObject()->activeInHierarchy()) return;
  if (repeatGuard > 0.0f) {
    const double now = time().unscaledTime;
    if (now - lastActedAt_ < repeatGuard) return;
    lastActedAt_ = now;
  }
  // Handlers are game code: one that throws is logged and the game goes on, and whatever it
  // destroys (this button, its screen, the scene) goes at the end of the frame.
  World* world = gameObject()->scene() ? gameObject()->scene()->world() : nullptr;
  auto click = [this] {
    AnyClicked.Invoke();
    onClick.Invoke();
  };
  if (world) {
    world->Call(this, "click", click);
  } else {
    click();
  }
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

Graphic* Button::Target() const { return targetGraphic ? targetGraphic.get() : GetComponent<Graphic>(); }

Color Button::TargetTint() const {
  if (transition == Transition::None) return {1.0f, 1.0f, 1.0f, 1.0f};
  if (!IsInteractable()) return disabledColor;
  return isPressed() ? pressedColor : normalColor;
}

float Button::TargetScale() const { return isPressed() && IsInteractable() ? pressedScale : 1.0f; }

void Button::Snap() {
  tint_ = fadeFrom_ = fadeTo_ = TargetTint();
  fadeProgress_ = 1.0f;
  scale_ = TargetScale();
  if (Graphic* g = Target()) g->SetTransitionTint(tint_);
}

void Button::OnEnable() { Snap(); }

void Button::OnDisable() {
  held_ = inside_ = false;
  scale_ = 1.0f;
  tint_ = fadeFrom_ = fadeTo_ = {1.0f, 1.0f, 1.0f, 1.0f};
  fadeProgress_ = 1.0f;
  if (Graphic* g = Target()) g->SetTransitionTint(tint_);
}

void Button::LateUpdate() {
  const float dt = time().unscaledDeltaTime;
  const float step = fadeDuration <= 0.0f ? 1.0f : std::clamp(dt / fadeDuration, 0.0f, 1.0f);
  const Color target = TargetTint();
  if (target != fadeTo_) {
    fadeFrom_ = tint_;
    fadeTo_ = target;
    fadeProgress_ = 0.0f;
  }
  fadeProgress_ = std::min(1.0f, fadeProgress_ + step);
  tint_ = fadeFrom_ + (fadeTo_ - fadeFrom_) * fadeProgress_;
  // The shrink runs at the same pace: the whole press depth in one fade.
  const float depth = std::max(std::abs(1.0f - pressedScale), 1e-3f);
  scale_ = mathf::MoveTowards(scale_, TargetScale(), depth * step);
  if (Graphic* g = Target()) g->SetTransitionTint(tint_);
}

}  // namespace eng
