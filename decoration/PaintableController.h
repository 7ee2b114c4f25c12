#pragma once
// The polish painting step: free painting with a choice of colours followed by a blur pass, and on
// layered-nail (master-class) levels three stripes in three picked colours followed by a gradient
// reveal. The buttons, tools and views talk to it only through static events: they raise requests
// it handles, and it raises requests they handle. StepFinished ends the decoration phase.
//
// The painters and the brush sit on the controller's own object: a ScreenPainter (paints where the
// finger touches the nail), a SegmentPainter (paints along a tool's two markers) and a PaintBrush.
#include <memory>

#include "decoration/PaintableConfig.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class PaintBrush;
class ScreenPainter;
class SegmentPainter;
class Transform;
}  // namespace eng

class PaintableController : public eng::ComponentOf<PaintableController> {
 public:
  // Raised by the controller.
  static inline eng::Event<int> RequestPaintingTexture;  // size of the nail's paint texture
  static inline eng::Event<> RequestPaintingStart;
  static inline eng::Event<> RequestPaintingFinish;
  static inline eng::Event<const PaintableColorConfig*> RequestColorChange;
  static inline eng::Event<> RequestShowPaint;
  static inline eng::Event<> RequestBluringStart;
  static inline eng::Event<> RequestBluringFinish;
  static inline eng::Event<> RequestRevealStart;
  static inline eng::Event<> RequestRevealFinish;
  static inline eng::Event<eng::Color> RequestPickColor;
  static inline eng::Event<> StepFinished;
  static inline eng::Event<> OnColorChanged;
  static inline eng::Event<eng::GameObject*, const PaintableColorConfig*> RequestColorChangeButtonSpawn;
  // A stroke begins on the nail (the nail keeps an undo point), and the player asked to take the
  // last stroke back.
  static inline eng::Event<> RequestStrokeUndoPoint;
  static inline eng::Event<> RequestUndoStroke;

  std::shared_ptr<const PaintableConfig> config;
  bool iscalulatingColorStep = true;
  eng::Ref<eng::GameObject> colorStep;   // three step markers: child 0 current, child 1 done
  eng::Ref<eng::GameObject> colorCanvas;
  eng::Ref<eng::GameObject> layeredNailTool;
  eng::Ref<eng::GameObject> freePaintingTool;
  eng::Ref<eng::GameObject> Blurtool;
  eng::Ref<eng::GameObject> btn_finish;
  eng::Ref<eng::GameObject> btn_undo;    // beside the finish button, shown with it

  // Seconds between the third stripe and the reveal.
  static constexpr float kRevealDelay = 0.5f;

  void OnEnable() override;
  void OnDisable() override;

  void OnPaintingStartRequested();
  void OnPaintingFinishRequested();
  void OnBluringFinishRequested();
  void OnRevealFinishRequested();
  void OnColorSelected(const PaintableColorConfig* color);
  void ShowCOlorCanvas();
  void OnRaycastPointsActivated(eng::Transform* start, eng::Transform* end);
  void ChangeColor(const PaintableColorConfig* newColor);
  void OnUndoRequested();

  bool isPainting() const { return _isPainting; }
  bool isBluring() const { return _bluring; }
  int pickedColors() const { return counter; }
  const PaintableColorConfig* currentColor() const { return _currentColor; }
  eng::ScreenPainter* screenPainter() const { return _hitScreen; }
  eng::SegmentPainter* segmentPainter() const { return _hitBetween; }
  eng::PaintBrush* brush() const { return _paintDecal; }

 private:
  // The stripes-and-reveal exercise of a layered-nail level runs instead of free painting.
  bool LayeredMode() const;
  void Subscribe(bool layered);
  void Unsubscribe();
  void OnStrokeStarted();
  void ShowMarker(int entry, int child, bool shown) const;

  eng::Ref<eng::ScreenPainter> _hitScreen;
  eng::Ref<eng::SegmentPainter> _hitBetween;
  eng::Ref<eng::PaintBrush> _paintDecal;
  bool _isPainting = false;
  const PaintableColorConfig* _currentColor = nullptr;
  bool _bluring = false;
  int counter = 0;
  bool subscribed_ = false;
};
