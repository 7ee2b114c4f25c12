#pragma once
// The laid-out view of every canvas: lays the UI out (rects, layout groups, size fitters), and
// records in draw order what is drawn and what touches can hit. Canvases draw in sorting
// order; inside a canvas, objects draw in hierarchy order (parents before children, siblings in
// order), so the last one drawn is the top-most for touches.
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiMeshCache.h"
#include "engine/ui/UiObjectPartFinder.h"
#include "engine/ui/UiRect.h"

namespace eng {

class Canvas;
class GameObject;
class Graphic;
class Scene;

class UiTree {
 public:
  // Lays out and records every canvas of the scenes for a screen of this size.
  void Build(const std::vector<Scene*>& scenes, int screenWidth, int screenHeight);
  // The top-most graphic that takes touches at a screen point, or null.
  GameObject* Raycast(glm::vec2 screen) const;
  // Triangles of the recorded graphics in screen pixels, on the layout of the last Build.
  void CollectDrawList(UiDrawList& out);
  int graphicCount() const;

 private:
  struct Context {
    glm::mat4 matrix{1.0f};     // own space -> screen pixels, as drawn
    glm::mat4 hitMatrix{1.0f};  // the same without pressed-button shrink
    UiRect rect;
    UiRect clip;
    bool clipped = false;
    CanvasGroup::Effect group;  // alpha aside: see groupFade
    int groupFade = -1;         // index into fades_ of the nearest canvas group, -1: none
    int layer = 0;              // index into layers_
  };
  struct DrawItem {
    Handle<Graphic> graphic;  // a handle: the UI system's change watch relies on recorded tokens staying alive
    glm::mat4 matrix;
    UiRect rect;
    UiRect clip;
    bool clipped;
    int groupFade;
  };
  // A canvas group's alpha is looked up when drawing, so a fade redraws without a layout.
  struct GroupFade {
    Handle<CanvasGroup> group;
    int parent;  // the fade above, -1: none
  };
  struct HitItem {
    Handle<GameObject> object;
    glm::mat4 screenToLocal;
    UiRect rect;
    UiRect clip;
    bool clipped;
  };
  struct Layer {
    const Canvas* canvas;
    int sortingOrder;
    int sequence;
    std::vector<DrawItem> draws;
    std::vector<HitItem> hits;
  };

  void VisitRoot(Canvas& canvas);
  void Visit(GameObject& object, const Context& parent);
  void ApplyGroups(const UiObjectParts& parts, Context& ctx);
  void Record(GameObject& object, const UiObjectParts& parts, const Context& ctx);
  int NewLayer(const Canvas& canvas);
  // The alpha of a group fade with those above it (1 for -1, no group).
  float FadeAlpha(int fade) const;
  void AppendMesh(const DrawItem& item, float alpha, UiDrawList& out);

  int width_ = 1080;
  int height_ = 1920;
  std::vector<Layer> layers_;
  std::vector<int> order_;  // layers in drawing order
  std::vector<GroupFade> fades_;
  UiMeshCache meshes_;
  UiObjectPartFinder finder_;
};

}  // namespace eng
