#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

void CanvasGroup::WriteLayoutKey(UiChangeKey& key) const {
  key.Add(interactable);
  key.Add(blocksRaycasts);
  key.Add(ignoreParentGroups);
}

// A fade is only drawn differently: touches still hit a group at alpha 0.
void CanvasGroup::WriteLookKey(UiChangeKey& key) const { key.Add(alpha); }

CanvasGroup::Effect CanvasGroup::Apply(const Effect& inherited) const {
  Effect out = ignoreParentGroups ? Effect{} : inherited;
  out.alpha *= std::clamp(alpha, 0.0f, 1.0f);
  out.interactable = out.interactable && interactable;
  out.blocksRaycasts = out.blocksRaycasts && blocksRaycasts;
  return out;
}

CanvasGroup::Effect CanvasGroup::Combined(const GameObject* object) {
  // Collect the groups from the top down, stopping at the root canvas.
  std::vector<const CanvasGroup*> groups;
  for (const Transform* t = &object->transform(); t; t = t->parent()) {
    for (const CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (g->enabled()) groups.push_back(g);
    }
    const Canvas* canvas = t->gameObject()->GetComponent<Canvas>();
    if (canvas && canvas->enabled() && canvas->isRootCanvas()) break;
  }
  Effect effect;
  for (auto it = groups.rbegin(); it != groups.rend(); ++it) effect = (*it)->Apply(effect);
  return effect;
}

}  // namespace eng
