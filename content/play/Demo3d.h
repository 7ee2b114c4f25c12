#pragma once
// The 3D half of the window's demo: a glossy nail turning gently on a pastel backdrop, with its
// camera, key light, soft ambient light and a few sparkles.
namespace eng {
class GameObject;
class Scene;
}  // namespace eng

// Everything hangs under the returned root object "Demo3d".
eng::GameObject* BuildDemo3d(eng::Scene& scene);
