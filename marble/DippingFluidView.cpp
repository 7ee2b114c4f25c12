/*
 * Passes the dent weight from DippingController to the mesh, scaled from 0..1 to percent, so 0.5
 * becomes 50.
 */
#include "marble/DippingFluidView.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "marble/DippingController.h"

void DippingFluidView::Awake() {
  if (!_renderer) _renderer = GetComponent<eng::SkinnedMeshRenderer>();
  DippingController::FluidShapeRequested.Add(this, &DippingFluidView::OnFluidShapeRequested);
}

void DippingFluidView::OnFluidShapeRequested(float s) {
  if (_renderer) _renderer->SetBlendShapeWeight(0, s * 100.0f);
}
