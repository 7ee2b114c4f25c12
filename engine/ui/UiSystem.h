#pragma once
// The UI's engine system: every frame, before the components update, it brings the layout of
// all canvases up to date and turns the pointer into button clicks and scroll drags; at draw
// time it hands the renderer the whole UI as batches of triangles in screen pixels.
//
// Layout and draw list are rebuilt only when something they depend on changed. The system
// notices changes by itself (see UiChangeWatch): game code and tweens write fields directly and
// never mark anything dirty. Before each use (the frame's pointer pass, a hit test, drawing) it
// reads the current keys, lays out again when the layout key differs, and rebuilds the draw
// list when the look key differs. It also answers the input's "is the
// pointer over the UI" question: yes over any graphic that takes touches (raycastTarget, not
// under a canvas group that lets touches through).
//
// Installed once per runtime, by the app and by tests:
//   eng::UiSystem::Install(runtime);
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/World.h"
#include "engine/ui/UiChangeWatch.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiPointer.h"
#include "engine/ui/UiTree.h"

namespace eng {

class GameObject;
class Runtime;
class Scene;

class UiSystem : public FrameSystem, public UiDrawSource {
 public:
  explicit UiSystem(Runtime& runtime);
  ~UiSystem() override;

  // Adds the system to the runtime's world (once; later calls answer the same system) and
  // connects the pointer-over-UI query.
  static UiSystem& Install(Runtime& runtime);
  static UiSystem* Find(Runtime& runtime);

  void PreUpdate() override;
  void CollectDrawList(UiDrawList& out) override;

  // Lays out every canvas now, changed or not (the frame does what is needed by itself).
  void Layout();
  // The top-most graphic taking touches at a screen point, on the layout as it is now.
  GameObject* Raycast(glm::vec2 screen);
  bool IsPointerOverUI(glm::vec2 screen);
  UiPointer& pointer() { return pointer_; }
  int drawnGraphicCount() const { return tree_.graphicCount(); }

  // Debug counters since install: layout passes run and draw lists built.
  std::int64_t layoutPassCount() const { return layoutPasses_; }
  std::int64_t drawListBuildCount() const { return drawListBuilds_; }

 private:
  // Lays out again or marks the draw list stale when the keys say something changed.
  void Refresh();
  // Layout passes until the layout stops changing its own inputs (a size fitter above a
  // changed text needs a second pass), at most kMaxPasses.
  void RunLayout();
  std::vector<Scene*> Scenes() const;
  void ReadKeys();

  static constexpr int kMaxPasses = 4;

  Runtime& runtime_;
  UiTree tree_;
  UiPointer pointer_;
  UiChangeWatch watch_;
  UiChangeKey builtLayout_;  // the layout key the tree was last built from
  UiChangeKey builtLook_;    // the look key the draw list was last built from
  bool unsettled_ = false;   // the last layout had not settled: lay out again next frame
  std::int64_t layoutFrame_ = -1;
  bool drawStale_ = true;
  UiDrawList drawList_;
  std::int64_t layoutPasses_ = 0;
  std::int64_t drawListBuilds_ = 0;
};

}  // namespace eng
