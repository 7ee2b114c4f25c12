/*
 * Translates step requests into the event sequence the rest of the painting follows. Each request
 * closes the step before it with StepFinished, where there is one, opens its own with StepStarted,
 * and starts or stops the simulation where needed. The order of requests is not checked here: the
 * Stiring and Dipping cases simply take it that the step before them was running. Near the end,
 * the dip asks for the pattern, which is computed from the surface picture into the shared config
 * and broadcast; the end of the dip closes the last step and the painting.
 */
#include "marble/MarblePaintingController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "marble/DippingController.h"
#include "marble/MarblePaintableNailView.h"
#include "marble/StartMarblePaintingStepButtonView.h"

namespace {
// __ANDROID__ has to be tested before __linux__, because Android toolchains define both and would
// otherwise report "Linux".
const char* OsDescription() {
#if defined(__ANDROID__)
  return "Android";
#elif defined(__APPLE__)
  return "Apple";
#elif defined(__linux__)
  return "Linux";
#elif defined(_WIN32)
  return "Windows";
#else
  return "unknown";
#endif
}
}  // namespace

void MarblePaintingController::Awake() {
  StartMarblePaintingStepButtonView::RequestMarblePaintingStep.Add(this, &MarblePaintingController::OnStepRequested);
  DippingController::DippingFinished.Add(this, &MarblePaintingController::OnDippingFinished);
  DippingController::ApplyRequested.Add(this, &MarblePaintingController::OnApplyRequested);
  MarblePaintableNailView::BaseNailColorDefined.Add(this, &MarblePaintingController::OnBaseNailColorDefined);
}

// Gives the renderer a fresh copy of the config's material, so values later set on the surface do
// not end up in the shared one, and each swap begins again from the configured look.
void MarblePaintingController::UseSurfaceMaterial(const std::shared_ptr<eng::Material>& source) {
  if (!surfaceRenderer) return;
  if (!source) {
    eng::Debug::LogWarning("MarblePaintingController: surface material missing, the surface keeps its look");
    return;
  }
  surfaceRenderer->SetMaterial(std::make_shared<eng::Material>(*source));
}

void MarblePaintingController::OnStepRequested(MarblePaintingSubState step) {
  switch (step) {
    case MarblePaintingSubState::Pouring:
      if (liquid) liquid->SetActive(true);
      UseSurfaceMaterial(config ? config->circleFluidsMaterial : nullptr);
      StepStarted.Invoke(MarblePaintingSubState::Pouring);
      break;
    case MarblePaintingSubState::Stiring:
      // The fluid runs on the processor here, on any device.
      eng::Debug::Log("<-----> SystemInfo.graphicsDeviceType CPU");
      eng::Debug::Log("<-----> supportsComputeShaders False");
      eng::Debug::Log(std::string("<-----> os version ") + OsDescription());
      // Swapped before the events go out, so a listener that reaches for the surface's material
      // finds the fluid copy and not the ring one.
      UseSurfaceMaterial(config ? config->stableFluidsMaterial : nullptr);
      // Finishing pouring bakes the rings into the surface picture the simulation starts from.
      StepFinished.Invoke(MarblePaintingSubState::Pouring);
      StepStarted.Invoke(MarblePaintingSubState::Stiring);
      // Comes last, because the picture it starts from is ready only after the Pouring listeners
      // have run.
      RequestSimulationStart.Invoke();
      break;
    case MarblePaintingSubState::Dipping:
      // No material swap here: dipping goes on with the fluid look set for stirring.
      StepFinished.Invoke(MarblePaintingSubState::Stiring);
      StepStarted.Invoke(MarblePaintingSubState::Dipping);
      RequestSimulationStop.Invoke();
      break;
    case MarblePaintingSubState::None:
      break;
  }
}

// The pattern is computed before it is sent. Without a config the event carries null; without a
// surface picture it carries whatever nailTexture held before, which may also be null.
void MarblePaintingController::OnApplyRequested() {
  RemoveWaterColorFromTexture();
  RequestTextureApply.Invoke(config ? config->nailTexture : nullptr);
}

void MarblePaintingController::OnDippingFinished() {
  StepFinished.Invoke(MarblePaintingSubState::Dipping);
  MarblePaintingStepFinished.Invoke();
}

eng::Color MarblePaintingController::NailPatternPixel(eng::Color p, eng::Color base, float waterAlpha) {
  const float span = 1.0f - waterAlpha;
  const float t = span != 0.0f ? std::clamp((p.a - waterAlpha) / span, 0.0f, 1.0f) : (p.a >= 1.0f ? 1.0f : 0.0f);
  return base * (1.0f - t) + p * t;  // exact at both ends
}

void MarblePaintingController::RemoveWaterColorFromTexture() {
  if (!config || !config->waterSurfaceTexture) {
    eng::Debug::LogWarning("MarblePaintingController: no surface picture to dip into");
    return;
  }
  const int n = std::max(config->resolution, 1);
  const eng::Texture& surface = *config->waterSurfaceTexture;
  // Created once and then refilled in place, so holders of this pointer see the new pattern; it is
  // resized only when the resolution has changed.
  if (!config->nailTexture) config->nailTexture = std::make_shared<eng::Texture>(n, n);
  eng::Texture& nail = *config->nailTexture;
  if (nail.width() != n || nail.height() != n) nail.Resize(n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Where the surface is smaller than n, the gap is read as clean water, which turns into the
      // plain nail colour as long as initialColor's alpha is below 1.
      const eng::Color p = x < surface.width() && y < surface.height() ? surface.GetPixel(x, y) : config->initialColor;
      nail.SetPixel(x, y, NailPatternPixel(p, _currentBaseNailColor, config->initialColor.a));
    }
  nail.MarkChanged();
}
