/*
 * Sizes a canvas from the screen and finds its place among nested canvases. UpdateScreen stores
 * the pixel size and scale that the rectangle, matrix and size getters read; those getters fill
 * them in first if no update has run. Disabled canvases are skipped when looking upwards.
 */
#include "engine/ui/Canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasScaler.h"

namespace eng {

namespace {

const Canvas* EnabledCanvasAbove(const Canvas& canvas) {
  for (const Transform* t = canvas.transform().parent(); t; t = t->parent()) {
    const Canvas* c = t->gameObject()->GetComponent<Canvas>();
    if (c && c->enabled()) return c;
  }
  return nullptr;
}

}  // namespace

void Canvas::WriteLayoutKey(UiChangeKey& key) const {
  key.Add(sortingOrder);
  key.Add(overrideSorting);
}

bool Canvas::isRootCanvas() const { return EnabledCanvasAbove(*this) == nullptr; }

const Canvas* Canvas::sortingCanvas() const {
  const Canvas* c = this;
  // Climbs until a canvas overrides sorting or has none above, so a plain canvas inside an
  // overriding one sorts with the latter.
  while (!c->overrideSorting) {
    const Canvas* above = EnabledCanvasAbove(*c);
    if (!above) break;
    c = above;
  }
  return c;
}

Canvas* Canvas::rootCanvas() {
  Canvas* c = this;
  for (const Transform* t = transform().parent(); t; t = t->parent()) {
    Canvas* above = t->gameObject()->GetComponent<Canvas>();
    // Keeps climbing after a match, so the topmost enabled canvas wins.
    if (above && above->enabled()) c = above;
  }
  return c;
}

void Canvas::UpdateScreen(int width, int height) {
  // At least 1 keeps the sizes usable and marks the screen as known for EnsureScreen, which treats
  // 0 as not set.
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  const CanvasScaler* scaler = gameObject()->GetComponent<CanvasScaler>();
  scale_ = scaler && scaler->enabled() ? scaler->ScaleFor(width_, height_) : 1.0f;
  // Root canvases sit at the screen centre at their scale, so world positions of UI objects
  // are screen pixels.
  if (!transform().parent()) {
    transform().localPosition = {width_ * 0.5f, height_ * 0.5f, 0.0f};
    transform().localScale = {scale_, scale_, 1.0f};
  }
}

void Canvas::EnsureScreen() const {
  if (width_ > 0) return;
  if (Runtime* rt = Runtime::TryCurrent()) {
    const_cast<Canvas*>(this)->UpdateScreen(rt->input().screenWidth(), rt->input().screenHeight());
  } else {
    const_cast<Canvas*>(this)->UpdateScreen(1080, 1920);
  }
}

float Canvas::scaleFactor() const {
  EnsureScreen();
  return scale_;
}

glm::ivec2 Canvas::screenSize() const {
  EnsureScreen();
  return {width_, height_};
}

// At 1080x1920 pixels and scale 0.5 this is 2160x3840 units, starting at -1080, -1920.
UiRect Canvas::rootRect() const {
  EnsureScreen();
  const float w = width_ / scale_;
  const float h = height_ / scale_;
  return {-w * 0.5f, -h * 0.5f, w, h};
}

glm::mat4 Canvas::rootMatrix() const {
  EnsureScreen();
  // Scaling applies before the move, so canvas origin lands on the screen centre.
  glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(width_ * 0.5f, height_ * 0.5f, 0.0f));
  return glm::scale(m, glm::vec3(scale_, scale_, 1.0f));
}

}  // namespace eng
