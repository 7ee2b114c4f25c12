#pragma once
// The decoration screen on the play screen's "DecorationPanel":
//   panel_choices    one button per decoration path: "btn_stencil", "btn_accessories", and in the
//                    scaled "PaintRow" the slots "freePaintingSlot" (button "btn_freePainting") and
//                    "marblePaintSlot" (button "btn_marblePaint");
//   "ChoiceFrame"    the tabs ("Tab1Button"/"Tab2Button" with the highlights "tab1"/"tab2") over
//                    panel_pattern (list "pattern_content", "btn_next"), panel_color (list
//                    "color_content": ten bottles, entry 0 the skip entry), panel_accessory and
//                    panel_accessory_vip (lists "content_normalAccessories", "content_vipAccessories");
//   "ftue_accessories" the drag hint, "StencilProgress" the stroke's bar, the hidden request bubble
//   and "layeredNailSlot" where the layered-nail starter goes.
//
// Hooks for the procedures that start from this screen: free painting and marble painting hang
// their start-button view on "btn_freePainting" / "btn_marblePaint" where their content is wired
// into the scene, and call Attach(view) on the DecorationPathSlot of "freePaintingSlot" /
// "marblePaintSlot"; the slot shows from then on (under the free-painting flag's rule for that
// slot). The buttons' clicks are theirs to handle. Layered-nail levels raise
// StencilUiHandler::OpenLayeredNailRequested; its starter lives under "layeredNailSlot".
namespace eng {
class GameObject;
}
class StencilUiHandler;

namespace decoration_screen {

// Builds the screen under `panel` (the stretched decoration panel) and returns its handler.
StencilUiHandler* Build(eng::GameObject* panel);

}  // namespace decoration_screen
