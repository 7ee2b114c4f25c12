#include "marble/PouringFinishedDelayedButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "marble/CircleFluidsController.h"

void PouringFinishedDelayedButton::Awake() {
  _button = GetComponent<eng::Button>();
  _image = GetComponent<eng::Image>();
  if (eng::Transform* label = transform().Find("Label")) _label = label->gameObject()->GetComponent<eng::Text>();
  CircleFluidsController::DropletsDroppedAmountChanged.Add(this, &PouringFinishedDelayedButton::OnDroppedDropletsAmountChanged);
}

void PouringFinishedDelayedButton::OnDroppedDropletsAmountChanged(int current, int target) {
  _enabled = current >= target;
  if (_button) _button->interactable = _enabled;
  if (current == 0 && _image) SetAlpha({1.0f, 1.0f, 1.0f, 0.0f});
}

void PouringFinishedDelayedButton::Update() {
  if (!_enabled || !_image) return;
  const eng::Color c = _image->color;
  if (c == eng::Color(1.0f)) return;
  const float k = std::min(1.0f, time().deltaTime * _fadeSpeed);
  eng::Color next = c + (eng::Color(1.0f) - c) * k;
  if (glm::all(glm::lessThan(glm::abs(eng::Color(1.0f) - next), eng::Color(1e-3f)))) next = eng::Color(1.0f);
  SetAlpha(next);
}

void PouringFinishedDelayedButton::SetAlpha(eng::Color imageColor) {
  _image->color = imageColor;
  if (_label) _label->color.a = imageColor.a;
}
