#include "decoration/FadingPanel.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"

namespace fading_panel {

void SetOpen(eng::CanvasGroup* group, bool open) {
  if (!group) return;
  group->interactable = open;
  group->blocksRaycasts = open;
}

void Step(eng::CanvasGroup* group, bool open, float deltaTime, float speed) {
  if (!group) return;
  const float step = deltaTime * speed;
  group->alpha = std::clamp(group->alpha + (open ? step : -step), 0.0f, 1.0f);
}

}  // namespace fading_panel
