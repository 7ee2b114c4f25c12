#pragma once
// The parts of the powdering screen on its panel: the touch blocker, the request bubble, the
// nail-shape and powder panels with their item templates.
namespace eng {
class GameObject;
}
class PowderingUiHandler;

namespace powdering_screen {

// Adds the screen's parts and its handler to the powdering panel.
PowderingUiHandler* Build(eng::GameObject* panel);

}  // namespace powdering_screen
