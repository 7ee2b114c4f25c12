#pragma once
// The water while stirring and dipping: the baked ring picture becomes the colour field of the
// fluid solver, the needle pushes the fluid while it is in the water, and every frame the
// carried colours are written back into the surface picture the water material shows.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/WorkerPool.h"
#include "marble/fluid/FluidSolver.h"
#include "marble/MarblePaintingConfig.h"

namespace StableFluids {

class Fluid : public eng::ComponentOf<Fluid> {
 public:
  // Threads a stirring frame may use (the game's main thread included).
  static constexpr int kMaxThreads = 4;

  std::shared_ptr<MarblePaintingConfig> config;
  bool _canSimulate = false;
  bool _isStiring = false;
  glm::vec2 _previousPosition{0.0f};
  glm::vec2 _currentPosition{0.0f};

  Fluid() = default;
  Fluid(const Fluid& other);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // The grid's row count on a screen of this shape: the fluid's cell size is 1 / that, so the
  // stirring feels the same on any phone.
  static int ResolutionY(int resolution, int screenWidth, int screenHeight);
  const FluidSolver& solver() const { return solver_; }
  double seconds() const { return seconds_; }

  // One stirring frame: the simulation step and the copy into the surface picture.
  void SimulateFrame(float dt);

 private:
  void OnSimulationStart();
  void OnSimulationStop() { _canSimulate = false; }
  void OnStiringStarted() { _isStiring = true; }
  void OnStiringFinished() { _isStiring = false; }
  void OnPositionChanged(glm::vec2 p) { _currentPosition = p; }
  void UploadColors();

  FluidSolver solver_;
  std::unique_ptr<eng::WorkerPool> pool_;
  double seconds_ = 0;
};

}  // namespace StableFluids
