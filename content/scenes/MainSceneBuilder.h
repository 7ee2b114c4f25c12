#pragma once
namespace eng {
class Scene;
}

// The game scene: the flow root with its states, the screens, the salon and the tools.
void BuildMainScene(eng::Scene& scene);
