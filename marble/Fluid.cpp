#include "marble/Fluid.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "marble/fluid/FluidPasses.h"
#include "marble/MarblePaintingController.h"
#include "marble/StiringController.h"

namespace StableFluids {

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
  pool_.reset();
}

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
  if (!pool_) {
    const int threads = std::clamp(int(std::thread::hardware_concurrency()), 1, kMaxThreads);
    pool_ = std::make_unique<eng::WorkerPool>(threads);
  }
  solver_.SetPool(pool_.get());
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
  _previousPosition = _currentPosition;
  _canSimulate = true;
}

void Fluid::Update() {
  if (_canSimulate) SimulateFrame(time().deltaTime);
}

void Fluid::SimulateFrame(float dt) {
  if (!solver_.allocated() || !config || !(dt > 0.0f)) return;
  seconds_ += dt;
  FluidStepInput in;
  in.time = float(seconds_);
  in.deltaTime = dt;
  in.forceOrigin = _currentPosition;
  in.forceExponent = config->exponent * dt;
  in.forceVector = _isStiring ? (_currentPosition - _previousPosition) * config->stirForce * dt : glm::vec2(0.0f);
  solver_.Step(in);
  _previousPosition = _currentPosition;
  UploadColors();
}

void Fluid::UploadColors() {
  eng::Texture& texture = *config->waterSurfaceTexture;
  const int n = solver_.resolution();
  if (texture.width() != n || texture.height() != n) texture.Resize(n, n);
  FastPasses::ColorBytes(solver_.colorData().data(), texture.data(), long(n) * n * 4);
  texture.MarkChanged();
}

}  // namespace StableFluids
