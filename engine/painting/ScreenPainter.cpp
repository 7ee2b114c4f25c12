/*
 * Turns pointer positions into strokes on paintable meshes. Press starts a stroke, Drag and
 * Release extend it, and all three paint through PaintTo, which gives RayStroke a camera ray for
 * each point between the previous and the current screen position. Update drives them from the
 * runtime's input when readPointer is on.
 */
#include "engine/painting/ScreenPainter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/painting/PaintBrush.h"
#include "engine/render/Camera.h"

namespace eng {

// Listeners, the stroke in progress and the pressed state are not copied.
ScreenPainter::ScreenPainter(const ScreenPainter& other)
    : ComponentOf(other), camera(other.camera), brush(other.brush), targets(other.targets),
      readPointer(other.readPointer), ignorePointerOverUi(other.ignorePointerOverUi), maxDistance(other.maxDistance) {}

Camera* ScreenPainter::ActiveCamera() const {
  if (Camera* c = camera.get()) return c;
  return Camera::main();
}

const Brush* ScreenPainter::ActiveBrush() {
  PaintBrush* b = brush.get();
  if (!b && gameObject()) b = gameObject()->GetComponent<PaintBrush>();
  if (!b && !warned_) {
    Debug::LogWarning("ScreenPainter on \"" + (gameObject() ? gameObject()->name() : std::string()) +
                      "\": no PaintBrush to paint with");
    // The brush is looked up for every stretch painted, so the flag limits the warning to one per
    // painter.
    warned_ = true;
  }
  return b ? &b->brush : nullptr;
}

void ScreenPainter::PaintTo(glm::vec2 screen) {
  Camera* cam = ActiveCamera();
  const Brush* b = ActiveBrush();
  if (!cam || !b) return;
  // Without a previous hit both ends are the same, so the stroke begins here and not at a spot
  // that missed.
  const glm::vec2 from = stroke_.hasHit() ? last_ : screen;
  // A copy keeps the whole stretch on one brush, even if an OnPainted listener edits the component
  // meanwhile.
  const Brush paint = *b;
  stroke_.Advance([&](float t) { return cam->ScreenPointToRay(from + (screen - from) * t); }, maxDistance,
                  RayStroke::Resolve(targets), paint, [&](const glm::vec3& p) { OnPainted.Invoke(p); });
  last_ = screen;
}

void ScreenPainter::Press(glm::vec2 screen) {
  if (!isActiveAndEnabled()) return;
  pressed_ = true;
  stroke_.Begin();
  OnStrokeStarted.Invoke();
  PaintTo(screen);
}

void ScreenPainter::Drag(glm::vec2 screen) {
  if (!pressed_ || !isActiveAndEnabled()) return;
  PaintTo(screen);
}

void ScreenPainter::Release(glm::vec2 screen) {
  // An unmoved pointer has already been painted at this spot, so only a new position adds a last
  // stretch.
  if (pressed_ && isActiveAndEnabled() && screen != last_) PaintTo(screen);
  pressed_ = false;
  stroke_.Begin();
}

void ScreenPainter::Update() {
  if (!readPointer) return;
  Input& input = runtime().input();
  const glm::vec2 pos = input.mousePosition();
  if (input.GetMouseButtonDown()) {
    if (!(ignorePointerOverUi && input.IsPointerOverUI())) Press(pos);
  } else if (input.GetMouseButton()) {
    Drag(pos);
  }
  // Not part of the chain above, so a press and release within one frame are both handled.
  if (input.GetMouseButtonUp() && pressed_) Release(pos);
}

void ScreenPainter::OnDisable() {
  pressed_ = false;
  stroke_.Begin();
}

}  // namespace eng
