#pragma once
// Finds the components the renderer and its frame systems work on: everything in the active
// scene and the kept (persistent) scene, on objects active in the hierarchy.
#include <vector>

#include "engine/core/GameObject.h"

namespace eng {

class Runtime;
class Scene;

class RenderQuery {
 public:
  static std::vector<Scene*> Scenes(Runtime& runtime);

  template <class T>
  static std::vector<T*> Collect(Runtime& runtime) {
    std::vector<T*> out;
    for (Scene* scene : Scenes(runtime)) {
      for (GameObject* root : SceneRoots(*scene)) {
        auto found = root->GetComponentsInChildren<T>(false);
        out.insert(out.end(), found.begin(), found.end());
      }
    }
    return out;
  }

 private:
  static std::vector<GameObject*> SceneRoots(Scene& scene);
};

}  // namespace eng
