/*
 * Answers where to touch, either from an object's name or from a point in the world. Both kinds of
 * answer are empty when there is nothing to touch, so callers must test them before use.
 */
#include "bot/ScreenReader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace bot {

eng::GameObject* FindShown(eng::Runtime& rt, std::string_view name) { return rt.scenes().Find(name); }

std::optional<glm::vec2> ButtonTouchPoint(eng::Runtime& rt, std::string_view name) {
  eng::GameObject* object = FindShown(rt, name);
  if (!object) return std::nullopt;
  auto* button = object->GetComponent<eng::Button>();
  auto* rect = object->GetComponent<eng::RectTransform>();
  if (!button || !rect || !button->isActiveAndEnabled() || !button->IsInteractable()) return std::nullopt;
  const eng::UiRect screen = rect->screenRect();
  if (screen.empty()) return std::nullopt;
  return screen.center();
}

std::optional<glm::vec2> ProjectToScreen(eng::Runtime& rt, const glm::vec3& world) {
  eng::Camera* camera = eng::Camera::main();
  if (!camera) return std::nullopt;
  const glm::vec3 p = camera->WorldToScreenPoint(world);
  const glm::vec2 screen{p.x, p.y};
  const auto& input = rt.input();
  // Depth comes first because a point behind the camera can still project to coordinates inside
  // the screen. The edges count as visible: on a 960-pixel-high screen y = 960 passes.
  if (p.z <= 0.0f || screen.x < 0 || screen.y < 0 || screen.x > input.screenWidth() || screen.y > input.screenHeight()) {
    return std::nullopt;
  }
  return screen;
}

}  // namespace bot
