#pragma once
// A popup window laid out in the scene whose content a screen's own component fills: the popup
// itself only opens and closes through the PopupManager. `content_items` is the container that
// the screen puts its lines or cells into.
#include "engine/core/Component.h"
#include "framework/Popup.h"

namespace eng {
class GameObject;
}

class ScreenPopup : public eng::ComponentOf<ScreenPopup, Popup> {
 public:
  eng::GameObject* panel_window = nullptr;  // the card the popup shows
  eng::GameObject* content_items = nullptr;  // where the screen's content goes

  void RemapReferences(const eng::ObjectRemap& remap) override;
};
