#pragma once
// A screen-space overlay canvas: the root of a UI tree drawn over the 3D scene. Root canvases
// are drawn in sortingOrder (ties in scene order); a nested canvas with overrideSorting draws its
// subtree in its own sortingOrder, otherwise it is part of its parent canvas.
//
// The canvas rectangle covers the screen in canvas units: screen pixels divided by the scale
// factor (see CanvasScaler on the same object). Its pivot is the centre of the screen.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiChangeSource.h"
#include "engine/ui/UiRect.h"

namespace eng {

class Canvas : public ComponentOf<Canvas>, public UiChangeSource {
 public:
  int sortingOrder = 0;
  bool overrideSorting = false;

  // No enabled Canvas above it.
  bool isRootCanvas() const;
  // The canvas whose sort order this one's drawing follows (itself when root or overriding).
  const Canvas* sortingCanvas() const;
  Canvas* rootCanvas();

  // Called by the UI system each frame with the screen size in pixels.
  void UpdateScreen(int width, int height);
  float scaleFactor() const;
  UiRect rootRect() const;       // in canvas units, origin at the centre
  glm::mat4 rootMatrix() const;  // canvas units -> screen pixels
  glm::ivec2 screenSize() const;

  void WriteLayoutKey(UiChangeKey& key) const override;

 private:
  void EnsureScreen() const;
  mutable int width_ = 0;
  mutable int height_ = 0;
  mutable float scale_ = 1.0f;
};

}  // namespace eng
