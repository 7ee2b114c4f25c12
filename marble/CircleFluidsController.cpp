/*
 * Turns pouring events into ring colours for the water's material. A requested droplet restarts
 * _timer and _pushedAmount, and Update then pushes rings until their count matches the spread
 * curve. When the pouring step finishes, the rings are baked into the shared surface texture.
 */
#include "marble/CircleFluidsController.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "marble/MarblePaintingController.h"
#include "marble/PouringController.h"

void CircleFluidsController::Awake() {
  MarblePaintingController::StepStarted.Add(this, &CircleFluidsController::OnStepStarted);
  MarblePaintingController::StepFinished.Add(this, &CircleFluidsController::OnStepFinished);
  PouringController::PouringColorChanged.Add(this, &CircleFluidsController::OnColorChanged);
  PouringController::RequestDroplet.Add(this, &CircleFluidsController::OnDropletRequested);
}

void CircleFluidsController::SendColors() {
  if (!fluidRenderer) return;
  fluidRenderer->material()->SetColorArray("_ColorsArray", std::vector<eng::Color>(_colors.begin(), _colors.end()));
}

void CircleFluidsController::OnStepStarted(MarblePaintingSubState s) {
  if (s != MarblePaintingSubState::Pouring) return;
  _colors.fill(config ? config->initialColor : eng::Color(1.0f));
  _dropletsDroppedAmount = 0;
  // The largest float fails Update's test, so no drop is running until one is requested.
  _timer = std::numeric_limits<float>::max();
  _pushedAmount = Power();
  SendColors();
  DropletsDroppedAmountChanged.Invoke(0, pouringConfig ? pouringConfig->minimumDropletsAmountToFinishStep : 6);
}

void CircleFluidsController::OnStepFinished(MarblePaintingSubState s) {
  if (s == MarblePaintingSubState::Pouring) GenerateTextureOnCPU();
}

// A drop still spreading stops here, so its remaining rings are not pushed in the new colour.
void CircleFluidsController::OnColorChanged(eng::Color c) {
  _currentColor = c;
  _timer = std::numeric_limits<float>::max();
  _pushedAmount = Power();
}

void CircleFluidsController::OnDropletRequested() {
  const float delay = pouringConfig ? pouringConfig->dropletDelay : 0.33f;
  const float spread = pouringConfig ? pouringConfig->dropletSpreadTime : 0.5f;
  _pushedAmount = 0;
  ++_dropletsDroppedAmount;
  // The negative start is the delay in units of spread time: -0.33 / 0.5 = -0.66, which reaches 0
  // after 0.33 seconds and 1 after another 0.5.
  _timer = -delay / spread;
  DropletsDroppedAmountChanged.Invoke(_dropletsDroppedAmount,
                                     pouringConfig ? pouringConfig->minimumDropletsAmountToFinishStep : 6);
}

void CircleFluidsController::PushRing() {
  // Copying runs from the outside in, so each ring takes its neighbour's old colour; the other way
  // round, ring 0 would fill them all.
  for (int k = kRings - 1; k >= 1; --k) _colors[k] = _colors[k - 1];
  _colors[0] = _currentColor;
  ++_pushedAmount;
}

void CircleFluidsController::Update() {
  if (!(_timer <= 1.0f)) return;
  const float spread = pouringConfig ? pouringConfig->dropletSpreadTime : 0.5f;
  _timer += time().deltaTime / spread;
  const float progress = pouringConfig ? pouringConfig->dropletSpreadAnimation.Evaluate(_timer) : _timer;
  // With a power of 16 and progress 0.5 the target is 8, so if 3 rings are in, 5 more follow in
  // this frame.
  const int target = int(std::ceil(progress * float(Power())));
  while (_pushedAmount < target) PushRing();
  SendColors();
}

void CircleFluidsController::GenerateTextureOnCPU() {
  if (!config) return;
  const int n = config->resolution > 0 ? config->resolution : kRings;
  if (!config->waterSurfaceTexture) config->waterSurfaceTexture = std::make_shared<eng::Texture>(n, n);
  eng::Texture& texture = *config->waterSurfaceTexture;
  if (texture.width() != n || texture.height() != n) texture.Resize(n, n);
  constexpr float N = float(kRings);
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      const float u = float(i) / N * 2.0f - 1.0f;
      const float v = float(j) / N * 2.0f - 1.0f;
      const float t = std::clamp(u * u + v * v, 0.0f, 1.0f);
      // At i = 192, j = 128, u is 0.5 and v is 0, so t = 0.25 and k = 64 with f = 0: plain ring
      // 64. The limit keeps k + 1 inside the array.
      const int k = std::min(int(std::floor(t * N)), kRings - 2);
      const float f = t * N - std::floor(t * N);
      texture.SetPixel(i, j, _colors[k] + (_colors[k + 1] - _colors[k]) * f);
    }
  texture.MarkChanged();
}
