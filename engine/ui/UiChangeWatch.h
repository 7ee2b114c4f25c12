#pragma once
// Reads, for the canvases of a set of scenes, the two keys the UI is built from (see
// UiChangeKey): one of everything a layout depends on (the screen, the font, the object tree
// under each canvas with its active flags, components, transforms and layout fields) and one of
// what only changes the drawn look. Reading is a plain walk with no layout work, cheap enough
// to run every frame and before every hit test.
#include <typeinfo>
#include <vector>

#include "engine/ui/UiChangeSource.h"

namespace eng {

class Canvas;
class Component;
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
  // What a component is for the UI. The answer of a cast depends only on the component's
  // address and its dynamic type, so it is remembered per position in the walk and reused
  // while the same component of the same type is met there again.
  struct Cast {
    const Component* component = nullptr;
    const std::type_info* type = nullptr;
    const Canvas* canvas = nullptr;
    const UiChangeSource* source = nullptr;
  };
  const Cast& CastOf(const Component& component);
  void FindCanvases(const GameObject& object);
  void VisitCanvasTree(const GameObject& object);

  UiChangeKey layout_;
  UiChangeKey look_;
  std::vector<Cast> casts_;
  std::size_t nextCast_ = 0;
};

}  // namespace eng
