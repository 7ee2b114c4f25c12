#include "decoration/PaintableNailView.h"

#include "decoration/GradientToMaterialSampler.h"
#include "decoration/PaintableController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/painting/PaintableMesh.h"
#include "engine/painting/PaintableTexture.h"
#include "engine/render/Renderer.h"

void PaintableNailView::Awake() {
  if (!_core) _core = GetComponent<eng::PaintableMesh>();
  if (!_texture) _texture = GetComponent<eng::PaintableTexture>();
  renderer_ = GetComponent<eng::Renderer>();
  if (!_core || !_texture) {
    eng::Debug::LogWarning("ZP_DEBUG:: PaintableNailView on \"" + gameObject()->name() +
                           "\" has no paintable mesh or paint texture");
  }
  PaintableController::RequestPaintingTexture.Add(this, &PaintableNailView::OnPaintingTexture);
  PaintableController::RequestPaintingStart.Add(this, &PaintableNailView::OnPaintingStart);
  PaintableController::RequestStrokeUndoPoint.Add(this, &PaintableNailView::OnStrokeUndoPoint);
  PaintableController::RequestUndoStroke.Add(this, &PaintableNailView::OnUndoStroke);
  // Bare until a pass begins.
  if (renderer_) renderer_->SetEnabled(false);
}

void PaintableNailView::OnPaintingTexture(int size) {
  if (_texture) _texture->SetSize(size, size);
}

void PaintableNailView::OnPaintingStart() {
  if (renderer_) {
    // A nail revealed on the last master class wears its polish look again.
    if (polishMaterial && renderer_->sharedMaterial() != polishMaterial) {
      // Done while the old material is still on the renderer, so that the Activate below begins
      // anew with the polish material in place.
      if (_texture && _texture->activated()) _texture->Deactivate();
      renderer_->SetSharedMaterial(polishMaterial);
    }
    renderer_->SetEnabled(true);
  }
  // The gradient sampler is kept off while painting; nothing in this class turns it on again.
  if (auto* sampler = GetComponent<GradientToMaterialSampler>()) sampler->SetEnabled(false);
  if (!_texture) return;
  _texture->undoLimit = undoStrokes;
  _texture->Activate();
  _texture->Reset();
  // Strokes of an earlier pass are not for this one to take back.
  _texture->canvas().SetUndoLimit(0);
  // The zero limit above empties the history, and this gives the new pass its full allowance back.
  _texture->canvas().SetUndoLimit(undoStrokes);
}

void PaintableNailView::OnStrokeUndoPoint() {
  // Without an active texture there is no paint to keep, so the request is dropped.
  if (_texture && _texture->activated()) _texture->ArmUndoPoint();
}

void PaintableNailView::OnUndoStroke() {
  if (!_texture || !_texture->activated()) return;
  // Undo reports false once the history is used up, which is normal when the player keeps
  // pressing, so it is logged as plain information.
  if (!_texture->Undo()) eng::Debug::Log("ZP_DEBUG:: nothing left to undo on the nail");
}

void PaintableNailView::OnDisable() {
  // The finished nail leaves with the decoration step; the next one starts bare.
  if (renderer_) renderer_->SetEnabled(false);
}

