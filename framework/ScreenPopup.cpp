/*
 * Passes the popup's two scene references to the remapper.
 */
#include "framework/ScreenPopup.h"

#include "engine/core/Scene.h"

void ScreenPopup::RemapReferences(const eng::ObjectRemap& remap) {
  remap(panel_window);
  remap(content_items);
}
