#pragma once
// The salon upgrades screen on the main canvas: the title card, and a sheet at the bottom with
// one row per track (interior, walls, floor): its title, level and name, the buy button with the
// price ("btn_buyInterior", ...; child "btn" holds the price, child "Max" shows on a finished
// track) with a bouncing arrow above it, and the video button ("btn_watchAdInterior", ...). Under
// the rows, at the same spot, the back button ("BackButton") and the start-new-day button
// ("btn_startNewDay", child "Day": the day label). The top half is left clear for the room.
namespace eng {
class GameObject;
}
class SalonUi;

struct SalonScreen {
  eng::GameObject* root = nullptr;  // "SalonScreen", carries SalonUi
  SalonUi* ui = nullptr;
};

// Built inactive; the buttons are bound to the screen's handlers.
SalonScreen BuildSalonScreen(eng::GameObject* canvas);
