/*
 * Lists the scenes Collect walks: the active one first, left out when there is none, then the
 * persistent one.
 */
#include "engine/render/RenderQuery.h"

#include "engine/core/Runtime.h"

namespace eng {

std::vector<Scene*> RenderQuery::Scenes(Runtime& runtime) {
  std::vector<Scene*> out;
  if (Scene* active = runtime.scenes().active()) out.push_back(active);
  out.push_back(&runtime.scenes().persistent());
  return out;
}

std::vector<GameObject*> RenderQuery::SceneRoots(Scene& scene) { return scene.roots(); }

}  // namespace eng
