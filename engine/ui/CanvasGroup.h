#pragma once
// Fades and locks a whole subtree of UI: its alpha multiplies into every graphic below, and it
// can make everything below non-interactable or let touches pass through. Groups nest (their
// values multiply / combine) unless ignoreParentGroups is set.
#include "engine/core/Component.h"
#include "engine/ui/UiChangeSource.h"

namespace eng {

class CanvasGroup : public ComponentOf<CanvasGroup>, public UiChangeSource {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The combined values of the groups from `object` up to its root canvas.
  struct Effect {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect Combined(const GameObject* object);
  // Folds this group into the values inherited from above.
  Effect Apply(const Effect& inherited) const;

  void WriteLayoutKey(UiChangeKey& key) const override;
  void WriteLookKey(UiChangeKey& key) const override;
};

}  // namespace eng
