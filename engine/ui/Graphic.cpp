/*
 * Adds a graphic's touch flag to the layout key and its two colours to the look key, and looks up
 * its RectTransform, null when detached.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Graphic::WriteLayoutKey(UiChangeKey& key) const { key.Add(raycastTarget); }

void Graphic::WriteLookKey(UiChangeKey& key) const {
  key.Add(color);
  key.Add(transitionTint_);
}

RectTransform* Graphic::rectTransform() const { return gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr; }

}  // namespace eng
