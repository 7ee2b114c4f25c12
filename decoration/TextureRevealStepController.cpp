#include "decoration/TextureRevealStepController.h"

#include "decoration/GradientToMaterialSampler.h"
#include "decoration/PaintableController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/painting/PaintableTexture.h"

void TextureRevealStepController::Awake() {
  PaintableController::RequestPickColor.Add(this, &TextureRevealStepController::PickColor);
  PaintableController::RequestRevealStart.Add(this, &TextureRevealStepController::OnRevealStarted);
  PaintableController::RequestRevealFinish.Add(this, &TextureRevealStepController::OnRevealFinished);
}

// The third pick tints the splash particles, so they carry the last stripe's colour. A first,
// second or fourth pick is stored without touching them.
void TextureRevealStepController::PickColor(eng::Color col) {
  color.push_back(col);
  if (color.size() != 3) return;
  for (eng::ParticleSystem* splash : splashColor) {
    if (!splash) continue;
    splash->startColor = col;
    splash->startColorMax = col;
  }
}

void TextureRevealStepController::OnRevealStarted() {
  eng::Debug::Log("REVEAL START");
  eng::GameObject* nail =
      nailParent && nailParent->transform().childCount() > 0 ? nailParent->transform().GetChild(0)->gameObject() : nullptr;
  if (!nail) {
    eng::Debug::LogWarning("ZP_DEBUG:: reveal has no nail to dress");
  } else {
    auto* renderer = nail->GetComponent<eng::Renderer>();
    if (renderer && revalMaterial) {
      // The part not yet revealed keeps the nail's colour it had under the stripes.
      if (const auto under = renderer->sharedMaterial(); under && under != revalMaterial) {
        revalMaterial->SetMainColor(under->color());
        revalMaterial->SetTexture("_BaseTex", under->GetTexture("_BaseTex"));
      }
      // The stripes stay visible under the part not yet revealed.
      auto* paint = nail->GetComponent<eng::PaintableTexture>();
      if (paint && paint->texture()) revalMaterial->SetTexture("_MainTex", paint->texture());
      renderer->SetSharedMaterial(revalMaterial);
    }
    // One sampler per nail, set up again for every master class.
    auto* sampler = nail->GetComponent<GradientToMaterialSampler>();
    if (!sampler) sampler = nail->AddComponent<GradientToMaterialSampler>();
    sampler->SetEnabled(true);
    sampler->useSharedMaterial = true;
    sampler->color.clear();
    for (std::size_t i = 0; i < color.size() && i < 3; ++i) sampler->color.push_back(color[i]);
    sampler->SetupColor();
  }
  if (revealTool) revealTool->SetActive(true);
  color.clear();
}

void TextureRevealStepController::OnRevealFinished() {
  eng::Debug::Log("REVEAL FINISH");
  if (revealTool) revealTool->SetActive(false);
  color.clear();
}

