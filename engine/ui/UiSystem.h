#pragma once
// The UI's engine system: every frame, before the components update, it lays out all canvases
// and turns the pointer into button clicks and scroll drags; at draw time it hands the renderer
// the whole UI as batches of triangles in screen pixels. It also answers the input's "is the
// pointer over the UI" question: yes over any graphic that takes touches (raycastTarget, not
// under a canvas group that lets touches through).
//
// Installed once per runtime, by the app and by tests:
//   eng::UiSystem::Install(runtime);
#include <cstdint>
#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/World.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiPointer.h"
#include "engine/ui/UiTree.h"

namespace eng {

class GameObject;
class Runtime;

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

  // Lays out every canvas now (the frame does this by itself).
  void Layout();
  // The top-most graphic taking touches at a screen point (layout of this frame).
  GameObject* Raycast(glm::vec2 screen);
  bool IsPointerOverUI(glm::vec2 screen);
  UiPointer& pointer() { return pointer_; }
  int drawnGraphicCount() const { return tree_.graphicCount(); }

 private:
  void EnsureLayout();

  Runtime& runtime_;
  UiTree tree_;
  UiPointer pointer_;
  std::int64_t layoutFrame_ = -1;
};

}  // namespace eng
