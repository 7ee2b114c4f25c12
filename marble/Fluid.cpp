#include "marble/Fluid.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "marble/fluid/FluidPasses.h"
#include "marble/MarblePaintingController.h"
#include "marble/StiringController.h"

namespace StableFluids {

// The solver, pool and clock are not copied, so a copy stays idle until its own simulation start.
Fluid::Fluid(const Fluid& other)
    : ComponentOf(other),
      config(other.config),
      _canSimulate(false),
      _isStiring(false),
      _previousPosition(other._previousPosition),
      _currentPosition(other._currentPosition) {}

void Fluid::Awake() {
  MarblePaintingController::RequestSimulationStart.Add(this, &Fluid::OnSimulationStart);
  MarblePaintingController::RequestSimulationStop.Add(this, &Fluid::OnSimulationStop);
  StiringController::StiringStarted.Add(this, &Fluid::OnStiringStarted);
  StiringController::StiringFinished.Add(this, &Fluid::OnStiringFinished);
  StiringController::StiringNormalizedPositionChanged.Add(this, &Fluid::OnPositionChanged);
}

void Fluid::OnDestroy() {
  solver_.Release();
}

// Rounds up to whole groups of 8: resolution 100 on a 1080 x 1920 screen gives 177, then 23
// groups, so 184 rows.
int Fluid::ResolutionY(int resolution, int screenWidth, int screenHeight) {
  const int threadCountX = (resolution + 7) / 8;
  if (screenWidth <= 0 || screenHeight <= 0) return 8 * threadCountX;
  const int threadCountY = (int)(((long long)resolution * screenHeight / screenWidth + 7) / 8);
  return 8 * std::max(threadCountY, 1);
}

void Fluid::OnSimulationStart() {
  if (!config) {
    eng::Debug::LogWarning("Fluid: no marble painting config, the water stays still");
    return;
  }
  const int n = std::max(config->resolution, 8);
  const eng::Input& input = runtime().input();
  solver_.Allocate(n, 1.0f / float(ResolutionY(n, input.screenWidth(), input.screenHeight())));
  solver_.SetViscosity(config->viscosity);
  std::vector<eng::Color> colors(size_t(n) * n, config->initialColor);
  if (const auto& surface = config->waterSurfaceTexture) {
    for (int j = 0; j < std::min(n, surface->height()); ++j)
      for (int i = 0; i < std::min(n, surface->width()); ++i) colors[j * n + i] = surface->GetPixel(i, j);
  } else {
    eng::Debug::LogWarning("Fluid: no surface picture to start from, the water starts clean");
    config->waterSurfaceTexture = std::make_shared<eng::Texture>(n, n, config->initialColor);
  }
  solver_.SetColors(colors);
  seconds_ = 0;
  unstepped_ = 0;
  _previousPosition = _currentPosition;
  _canSimulate = true;
}

void Fluid::Update() {
  if (_canSimulate) AdvanceFrame(time().deltaTime);
}

int Fluid::AdvanceFrame(float frameTime) {
  if (!solver_.allocated() || !config || !(frameTime > 0.0f)) return 0;
  // A tenth of a step of slack: the clock of a 60 Hz display jitters around the step.
  constexpr double kSlack = 0.1;
  unstepped_ += double(frameTime) / double(kStep);
  int steps = int(std::floor(unstepped_ + kSlack));
  if (steps > kMaxStepsPerFrame) {
    steps = kMaxStepsPerFrame;
    unstepped_ = double(steps);  // the rest of a long frame is dropped, not owed
  }
  if (steps <= 0) return 0;
  unstepped_ -= double(steps);
  const glm::vec2 from = _previousPosition, to = _currentPosition;
  for (int k = 1; k <= steps; ++k)
    Step(glm::mix(from, to, float(k - 1) / float(steps)), glm::mix(from, to, float(k) / float(steps)));
  _previousPosition = to;
  UploadColors();
  return steps;
}

// One step with the needle going from `from` to `to`.
void Fluid::Step(glm::vec2 from, glm::vec2 to) {
  seconds_ += double(kStep);
  FluidStepInput in;
  in.time = float(seconds_);
  in.deltaTime = kStep;
  in.forceOrigin = to;
  in.forceExponent = config->exponent * kStep;
  in.forceVector = _isStiring ? (to - from) * config->stirForce * kStep : glm::vec2(0.0f);
  solver_.Step(in);
}

void Fluid::UploadColors() {
  eng::Texture& texture = *config->waterSurfaceTexture;
  const int n = solver_.resolution();
  if (texture.width() != n || texture.height() != n) texture.Resize(n, n);
  FastPasses::ColorBytes(solver_.colorData().data(), texture.data(), long(n) * n * 4);
  texture.MarkChanged();
}

}  // namespace StableFluids
