#include "marble/MarblePaintableNailView.h"

#include <cstdint>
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

bool MarblePaintableNailView::IsGradientPowder(Powder powder) {
  return powder == Powder::Pink_Ombre || powder == Powder::Midnight_Blue || powder == Powder::Astral_Pink ||
         powder == Powder::Green_Escape || powder == Powder::Beach_Vibe;
}

eng::Color MarblePaintableNailView::MeanColor(const eng::Texture& texture) {
  const std::size_t count = static_cast<std::size_t>(texture.width()) * static_cast<std::size_t>(texture.height());
  if (count == 0 || texture.pixels().size() < count * 4) return eng::Color(1.0f);
  double sum[4] = {0, 0, 0, 0};
  const std::uint8_t* p = texture.data();
  for (std::size_t i = 0; i < count; ++i)
    for (int c = 0; c < 4; ++c) sum[c] += p[i * 4 + c];
  const double scale = 1.0 / (255.0 * static_cast<double>(count));
  return {static_cast<float>(sum[0] * scale), static_cast<float>(sum[1] * scale), static_cast<float>(sum[2] * scale),
          static_cast<float>(sum[3] * scale)};
}

eng::Color MarblePaintableNailView::BaseColorOf(const eng::Material& material, Powder powder) {
  // A gradient powder has no single colour of its own: the table gives the one clean water leaves.
  if (material.GetTexture("_DetailAlbedoMap") || IsGradientPowder(powder)) return GradientPowderBaseColor(powder);
  // A plain powder's colour sits in its texture; the nail shows the main colour times it.
  eng::Color colour = material.color();
  if (const auto texture = material.GetTexture("_MainTex")) colour *= MeanColor(*texture);
  colour.a = 1.0f;
  return colour;
}

void MarblePaintableNailView::OnStepStarted(MarblePaintingSubState s) {
  if (s != MarblePaintingSubState::Dipping || !_renderer) return;
  const auto material = _renderer->sharedMaterial();
  if (!material) return;
  BaseNailColorDefined.Invoke(BaseColorOf(*material, Progress::Instance().SelectedPowder));
}

void MarblePaintableNailView::ApplyPattern(std::shared_ptr<eng::Texture> texture) {
  if (!_renderer || !_renderer->sharedMaterial()) return;
  std::vector<std::shared_ptr<eng::Material>> materials = _renderer->sharedMaterials();
  auto copy = std::make_shared<eng::Material>(*materials[0]);
  copy->SetMainColor({0.5f, 0.5f, 0.5f, 1.0f});
  copy->EnableKeyword("_DETAIL_MULX2");
  copy->SetTexture("_DetailAlbedoMap", std::move(texture));
  // As the cameras show them, the nail's picture coordinates run half a turn round from the
  // water disc's. Turning the pattern half a turn puts it on the nail as the player saw it in
  // the bowl: what lay at the bowl's bottom right lies at the nail's bottom right.
  copy->SetTextureScale("_DetailAlbedoMap", {-1.0f, -1.0f});
  copy->SetTextureOffset("_DetailAlbedoMap", {1.0f, 1.0f});
  // The pattern already carries the nail's colour where the water was clean: the powder's own
  // picture would tint the paint (white swirls would come out in the powder's colour).
  copy->SetTexture("_MainTex", nullptr);
  materials[0] = copy;
  _renderer->SetSharedMaterials(std::move(materials));
}
