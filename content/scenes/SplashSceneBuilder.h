#pragma once
namespace eng {
class Scene;
}

// The first scene: the process-wide services and the splash picture while the game loads.
void BuildSplashScene(eng::Scene& scene);
