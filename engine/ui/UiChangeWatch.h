#pragma once
// Reads, for the canvases of a set of scenes, the two keys the UI is built from (see
// UiChangeKey): one of everything a layout depends on (the screen, the font, the object tree
// under each canvas with its active flags, components, transforms and layout fields) and one of
// what only changes the drawn look. Reading is a plain walk with no layout work, cheap enough
// to run every frame and before every hit test.
#include <vector>

#include "engine/ui/UiChangeKey.h"

namespace eng {

class GameObject;
class Scene;

class UiChangeWatch {
 public:
  void Read(const std::vector<Scene*>& scenes, int screenWidth, int screenHeight);
  const UiChangeKey& layoutKey() const { return layout_; }
  const UiChangeKey& lookKey() const { return look_; }
  // Hands the keys over (swapping, no copies) to keep them as the state last built from.
  void SwapLayoutKey(UiChangeKey& kept) { std::swap(layout_, kept); }
  void SwapLookKey(UiChangeKey& kept) { std::swap(look_, kept); }

 private:
  void VisitCanvasTree(const GameObject& object);

  UiChangeKey layout_;
  UiChangeKey look_;
};

}  // namespace eng
