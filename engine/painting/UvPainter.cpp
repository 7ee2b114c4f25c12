/*
 * Turns press, drag and release at uv points into strokes on a canvas, with last_ and spacer_
 * carrying the stroke from call to call.
 */
#include "engine/painting/UvPainter.h"

#include "engine/core/GameObject.h"
#include "engine/painting/PaintBrush.h"
#include "engine/painting/PaintableTexture.h"

namespace eng {

int UvPainter::StrokeTo(glm::vec2 uv) {
  PaintableTexture* t = target.get();
  if (!t && gameObject()) t = gameObject()->GetComponent<PaintableTexture>();
  PaintBrush* b = brush.get();
  if (!b && gameObject()) b = gameObject()->GetComponent<PaintBrush>();
  if (!t || !b || !t->activated()) {
    // The point still advances, so a target that appears mid-drag is painted from here on, without
    // a line from the old point.
    last_ = uv;
    return 0;
  }
  const int n = t->canvas().StrokeUv(last_, uv, b->brush, spacer_);
  last_ = uv;
  return n;
}

int UvPainter::Press(glm::vec2 uv) {
  pressed_ = true;
  spacer_.Begin();
  last_ = uv;
  return StrokeTo(uv);
}

int UvPainter::Drag(glm::vec2 uv) { return pressed_ ? StrokeTo(uv) : 0; }

void UvPainter::Release() {
  pressed_ = false;
  spacer_.Begin();
}

}  // namespace eng
