#include "decoration/PaintableController.h"

#include "decoration/LayeredNailPaintableTool.h"
#include "decoration/LayeredNailStartButton.h"
#include "decoration/PaintableBlurFinishButton.h"
#include "decoration/PaintableBlurToolView.h"
#include "decoration/PaintableColorChangeButtonView.h"
#include "decoration/PaintableFinishButtonView.h"
#include "decoration/PaintableStartButtonView.h"
#include "decoration/PaintableUndoButtonView.h"
#include "decoration/TextureRevealTool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/painting/PaintBrush.h"
#include "engine/painting/ScreenPainter.h"
#include "engine/painting/SegmentPainter.h"
#include "engine/render/Camera.h"
#include "progress/Progress.h"

bool PaintableController::LayeredMode() const {
  return Progress::Instance().IS_LayeredNails_LEVEL() && iscalulatingColorStep;
}

void PaintableController::OnEnable() {
  const bool layeredLevel = Progress::Instance().IS_LayeredNails_LEVEL();
  // On a layered level a controller without the colour step stays inert, with no painters fetched
  // and no events subscribed.
  if (layeredLevel && !iscalulatingColorStep) return;
  _hitScreen = GetComponent<eng::ScreenPainter>();
  _hitBetween = GetComponent<eng::SegmentPainter>();
  _paintDecal = GetComponent<eng::PaintBrush>();
  // A missing painter or brush is only logged. Later uses check for null, so the step's events
  // still run their course without it.
  if (!_hitScreen || !_hitBetween || !_paintDecal) {
    eng::Debug::LogWarning("ZP_DEBUG:: PaintableController needs a ScreenPainter, a SegmentPainter and a PaintBrush on \"" +
                           gameObject()->name() + "\"");
  }
  if (_hitScreen) {
    // Both painters stay off until a start request picks the one that fits the mode.
    _hitScreen->SetEnabled(false);
    _hitScreen->camera = eng::Camera::main();
  }
  if (_hitBetween) _hitBetween->SetEnabled(false);
  Subscribe(layeredLevel);
  if (layeredLevel) {
    counter = 0;
    Show(colorCanvas, true);
  }
  if (iscalulatingColorStep) {
    eng::Debug::Log(std::string("ABTEST ::") + (layeredLevel ? "True" : "False"));
    Show(btn_finish, true);
    Show(btn_undo, true);
    counter = 0;
    Show(colorCanvas, true);
    Show(layeredNailTool, layeredLevel);
    Show(freePaintingTool, !layeredLevel);
    Show(Blurtool, !layeredLevel);
  }
}

void PaintableController::Subscribe(bool layered) {
  // Drops the earlier handlers first, so that a repeated call does not register them twice.
  if (subscribed_) Unsubscribe();
  subscribed_ = true;
  PaintableStartButtonView::PaintingStartRequested.Add(this, &PaintableController::OnPaintingStartRequested);
  PaintableFinishButtonView::PaintingFinishRequested.Add(this, &PaintableController::OnPaintingFinishRequested);
  PaintableBlurFinishButton::BluringFinishRequested.Add(this, &PaintableController::OnBluringFinishRequested);
  PaintableBlurToolView::BluringFinishRequested.Add(this, &PaintableController::OnBluringFinishRequested);
  PaintableColorChangeButtonView::ColorSelected.Add(this, &PaintableController::OnColorSelected);
  PaintableBlurToolView::RaycastPointsActivated.Add(this, &PaintableController::OnRaycastPointsActivated);
  PaintableUndoButtonView::UndoRequested.Add(this, &PaintableController::OnUndoRequested);
  if (_hitScreen) _hitScreen->OnStrokeStarted.Add(this, &PaintableController::OnStrokeStarted);
  if (!layered) return;
  LayeredNailStartButton::PaintingStartRequested.Add(this, &PaintableController::OnPaintingStartRequested);
  LayeredNailPaintableTool::RaycastPointsActivated.Add(this, &PaintableController::OnRaycastPointsActivated);
  LayeredNailPaintableTool::RequestShowColorCanvas.Add(this, &PaintableController::ShowCOlorCanvas);
  TextureRevealTool::RevealFinishRequested.Add(this, &PaintableController::OnRevealFinishRequested);
}

void PaintableController::Unsubscribe() {
  subscribed_ = false;
  PaintableStartButtonView::PaintingStartRequested.Remove(this, &PaintableController::OnPaintingStartRequested);
  PaintableFinishButtonView::PaintingFinishRequested.Remove(this, &PaintableController::OnPaintingFinishRequested);
  PaintableBlurFinishButton::BluringFinishRequested.Remove(this, &PaintableController::OnBluringFinishRequested);
  PaintableBlurToolView::BluringFinishRequested.Remove(this, &PaintableController::OnBluringFinishRequested);
  PaintableColorChangeButtonView::ColorSelected.Remove(this, &PaintableController::OnColorSelected);
  PaintableBlurToolView::RaycastPointsActivated.Remove(this, &PaintableController::OnRaycastPointsActivated);
  PaintableUndoButtonView::UndoRequested.Remove(this, &PaintableController::OnUndoRequested);
  if (_hitScreen) _hitScreen->OnStrokeStarted.Remove(this, &PaintableController::OnStrokeStarted);
  // The mode at subscription is not remembered, so the layered handlers are removed on
  // free-painting levels too, where they were not added.
  LayeredNailStartButton::PaintingStartRequested.Remove(this, &PaintableController::OnPaintingStartRequested);
  LayeredNailPaintableTool::RaycastPointsActivated.Remove(this, &PaintableController::OnRaycastPointsActivated);
  LayeredNailPaintableTool::RequestShowColorCanvas.Remove(this, &PaintableController::ShowCOlorCanvas);
  TextureRevealTool::RevealFinishRequested.Remove(this, &PaintableController::OnRevealFinishRequested);
}

void PaintableController::OnDisable() {
  if (subscribed_) Unsubscribe();
  // A finish still waiting after the third stripe must not fire once the step is disabled.
  CancelInvoke("RevealDelay");
}

void PaintableController::OnPaintingStartRequested() {
  if (_isPainting) return;
  if (!config || config->availableColors.empty()) {
    eng::Debug::LogError("ZP_DEBUG:: painting cannot start: the polish configuration offers no colours");
    return;
  }
  _isPainting = true;
  _bluring = false;
  const bool layered = LayeredMode();
  if (!Progress::Instance().IS_LayeredNails_LEVEL()) {
    if (_hitScreen) _hitScreen->SetEnabled(true);
    if (_hitBetween) _hitBetween->SetEnabled(false);
  }
  if (_paintDecal) {
    _paintDecal->SetBlendMode(eng::BlendMode::Premultiplied);
    _paintDecal->brush.channels = eng::kChannelAll;
    _paintDecal->SetRadius(config->paintRadius);
    _paintDecal->SetHardness(config->paintHardness);
  }
  for (const auto& color : config->availableColors) {
    RequestColorChangeButtonSpawn.Invoke(config->colorChangeButtonPrefab, color.get());
  }
  if (layered) {
    // The stripes are laid by the stripe tool along its segment, not by touch; the segment
    // paints only while a stripe is laid, so the tool waiting at the cuticle for the first
    // colour leaves no spot there.
    if (_hitScreen) _hitScreen->SetEnabled(false);
    if (_hitBetween) _hitBetween->SetEnabled(false);
    if (_paintDecal) _paintDecal->SetRadius(config->stripeRadius);
    Show(btn_finish, false);
    Show(btn_undo, false);
  }
  RequestPaintingTexture.Invoke(config->renderTextureSize);
  RequestPaintingStart.Invoke();
  ChangeColor(config->availableColors.front().get());
}

void PaintableController::ChangeColor(const PaintableColorConfig* newColor) {
  if (!newColor) return;
  // A plain pointer into the configuration's colours, so the configuration must stay alive while
  // it is in use.
  _currentColor = newColor;
  if (_paintDecal) _paintDecal->SetColor(newColor->color);
  RequestColorChange.Invoke(newColor);
}

void PaintableController::ShowMarker(int entry, int child, bool shown) const {
  // Entries and children that do not exist are ignored, so callers need not know how many markers
  // the scene has.
  if (!colorStep || entry < 0 || entry >= colorStep->transform().childCount()) return;
  eng::Transform* marker = colorStep->transform().GetChild(entry);
  if (child < marker->childCount()) marker->GetChild(child)->gameObject()->SetActive(shown);
}

void PaintableController::OnColorSelected(const PaintableColorConfig* color) {
  if (!color) return;
  if (LayeredMode()) {
    counter += 1;
    ShowMarker(counter - 1, 0, false);
    ShowMarker(counter - 1, 1, true);
    RequestPickColor.Invoke(color->color);
    OnColorChanged.Invoke();
    RequestShowPaint.Invoke();
    Show(colorCanvas, false);
    if (counter <= 2) ShowMarker(counter, 0, true);
    if (_hitBetween && _isPainting) _hitBetween->SetEnabled(true);
  }
  ChangeColor(color);
}

void PaintableController::OnPaintingFinishRequested() {
  if (!_isPainting) return;
  _isPainting = false;
  _bluring = true;
  if (_hitScreen) _hitScreen->SetEnabled(false);
  if (_hitBetween) _hitBetween->SetEnabled(true);
  if (_paintDecal && config) {
    _paintDecal->SetBlendMode(eng::BlendMode::Blur);
    _paintDecal->brush.channels = eng::kChannelAll;
    _paintDecal->SetRadius(config->blurRadius);
    _paintDecal->SetHardness(config->blurHardness);
  }
  if (LayeredMode()) {
    // The reveal tool paints nothing: the stripes stay as they were laid.
    if (_hitBetween) _hitBetween->SetEnabled(false);
    RequestPaintingFinish.Invoke();
    Show(colorStep, false);
    for (int entry = 0; entry < 3; ++entry) {
      ShowMarker(entry, 0, false);
      ShowMarker(entry, 1, false);
      OnColorChanged.Invoke();
    }
    ShowMarker(0, 0, true);
    // The stripes are done: the stripe tool leaves the nail to the reveal tool.
    Show(layeredNailTool, false);
    RequestRevealStart.Invoke();
    return;
  }
  RequestPaintingFinish.Invoke();
  RequestBluringStart.Invoke();
}

void PaintableController::ShowCOlorCanvas() {
  // The stripe is laid: nothing more is painted until the next colour is picked.
  if (_hitBetween && _isPainting) _hitBetween->SetEnabled(false);
  if (counter < 3) {
    Show(colorCanvas, true);
    return;
  }
  Show(colorCanvas, false);
  Invoke("RevealDelay", kRevealDelay, [this] { OnPaintingFinishRequested(); });
}

void PaintableController::OnBluringFinishRequested() {
  // Both the button and the brush ask for this, and the brush may ask again while past its end.
  // The first request clears the flag and the rest stop here.
  if (!_bluring) return;
  _bluring = false;
  if (_hitBetween) _hitBetween->SetEnabled(false);
  RequestBluringFinish.Invoke();
  StepFinished.Invoke();
  // Deactivated last, after the listeners have run; this triggers OnDisable, which drops the
  // subscriptions.
  gameObject()->SetActive(false);
}

void PaintableController::OnRevealFinishRequested() {
  // The reveal ends once; the tool keeps asking while it stays past its end.
  if (!_bluring) return;
  _bluring = false;
  if (_hitBetween) _hitBetween->SetEnabled(false);
  RequestRevealFinish.Invoke();
  // No blur pass runs after a reveal. The start and finish go out back to back, so blur listeners
  // get the same pair as in free painting; the blur panel, for one, is told to open and then to
  // close.
  RequestBluringStart.Invoke();
  RequestBluringFinish.Invoke();
  StepFinished.Invoke();
  gameObject()->SetActive(false);
}

void PaintableController::OnRaycastPointsActivated(eng::Transform* start, eng::Transform* end) {
  // The latest tool to report its markers owns the segment. The blur brush reports on being
  // enabled, so its markers replace earlier ones.
  if (_hitBetween) _hitBetween->SetPoints(start, end);
}

void PaintableController::OnStrokeStarted() {
  // A stroke outside the paint pass leaves no undo point, matching OnUndoRequested, which refuses
  // outside it as well.
  if (_isPainting) RequestStrokeUndoPoint.Invoke();
}

void PaintableController::OnUndoRequested() {
  if (!_isPainting) return;
  RequestUndoStroke.Invoke();
}

