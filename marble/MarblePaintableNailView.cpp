/*
 * Reports the nail's own colour when the dipping step starts, and later shows the marble pattern
 * as a detail texture on its first material. Awake finds the renderer and subscribes to the
 * controller's two events; without a renderer or shared material, both handlers return early.
 */
#include "marble/MarblePaintableNailView.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "marble/MarblePaintingController.h"
#include "progress/Progress.h"

void MarblePaintableNailView::Awake() {
  if (!_renderer) _renderer = GetComponent<eng::Renderer>();
  if (!_renderer) eng::Debug::LogWarning("MarblePaintableNailView: no renderer on " + gameObject()->name());
  MarblePaintingController::StepStarted.Add(this, &MarblePaintableNailView::OnStepStarted);
  MarblePaintingController::RequestTextureApply.Add(this, &MarblePaintableNailView::OnTextureApplyRequested);
}

eng::Color MarblePaintableNailView::GradientPowderBaseColor(Powder powder) {
  switch (powder) {
    case Powder::Pink_Ombre: return {0.76f, 0.67f, 0.96f, 1.0f};
    case Powder::Midnight_Blue: return {0.311f, 0.433f, 0.615f, 1.0f};
    case Powder::Astral_Pink: return {0.47f, 0.25f, 0.5f, 1.0f};
    case Powder::Green_Escape: return {0.43f, 0.79f, 0.4f, 1.0f};
    case Powder::Beach_Vibe: return {0.57f, 0.67f, 0.92f, 1.0f};
    default: return {1.0f, 1.0f, 1.0f, 1.0f};
  }
}

void MarblePaintableNailView::OnStepStarted(MarblePaintingSubState s) {
  if (s != MarblePaintingSubState::Dipping || !_renderer) return;
  const auto material = _renderer->sharedMaterial();
  if (!material) return;
  // A detail texture selects the powder's table colour over the material's main colour, which
  // ApplyPattern turns grey when it sets such a texture.
  if (material->GetTexture("_DetailAlbedoMap"))
    BaseNailColorDefined.Invoke(GradientPowderBaseColor(Progress::Instance().SelectedPowder));
  else
    BaseNailColorDefined.Invoke(material->color());
}

void MarblePaintableNailView::ApplyPattern(std::shared_ptr<eng::Texture> texture) {
  if (!_renderer || !_renderer->sharedMaterial()) return;
  std::vector<std::shared_ptr<eng::Material>> materials = _renderer->sharedMaterials();
  // Other renderers may share this material, so the pattern goes onto a copy; the remaining slots
  // are handed back unchanged.
  auto copy = std::make_shared<eng::Material>(*materials[0]);
  // Half grey offsets a detail layer multiplied in at double strength: 0.5 * 2 * 0.8 gives back
  // the texel's 0.8.
  copy->SetMainColor({0.5f, 0.5f, 0.5f, 1.0f});
  copy->EnableKeyword("_DETAIL_MULX2");
  copy->SetTexture("_DetailAlbedoMap", std::move(texture));
  materials[0] = copy;
  _renderer->SetSharedMaterials(std::move(materials));
}
