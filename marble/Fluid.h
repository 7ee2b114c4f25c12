#pragma once
// The water while stirring and dipping: the baked ring picture becomes the colour field of the
// fluid solver, the needle pushes the fluid while it is in the water, and every frame the
// carried colours are written back into the surface picture the water material shows.
#include <memory>

#include "engine/core/Component.h"
#include "marble/fluid/FluidSolver.h"
#include "marble/MarblePaintingConfig.h"

namespace StableFluids {

class Fluid : public eng::ComponentOf<Fluid> {
 public:
  // The water advances in steps of this length whatever the frame rate: the diffusion, the
  // needle's force spot and the pressure solve all depend on the step, so with a step per frame
  // the water at 20 frames a second would mix and swell differently from the water at 60.
  static constexpr float kStep = 1.0f / 60.0f;
  // At most this many steps in one frame. Slower frames than 1 / 15 s let the water fall behind
  // the clock instead of taking ever more steps (a stall cannot pile up work for the frames after
  // it).
  static constexpr int kMaxStepsPerFrame = 4;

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

  // One frame of this length while stirring or dipping: the whole steps it completes (a frame a
  // little short of a step counts as one, so that 60 frames a second with a jittery clock still
  // take one step each), the needle's movement since the last step spread evenly over them, and
  // the colours copied into the surface picture once. Returns the steps taken.
  int AdvanceFrame(float frameTime);

 private:
  void OnSimulationStart();
  void OnSimulationStop() { _canSimulate = false; }
  void OnStiringStarted() { _isStiring = true; }
  void OnStiringFinished() { _isStiring = false; }
  void OnPositionChanged(glm::vec2 p) { _currentPosition = p; }
  void Step(glm::vec2 from, glm::vec2 to);
  void UploadColors();

  // The solver runs on the game's thread alone. Spreading its passes over a pool of four threads
  // made a frame slower on a shared machine (other programs hold the cores the workers wait for,
  // and every pass hands over twice), and the workers took processor time from the renderer;
  // bench/bench_fluid.cpp compares the two.
  FluidSolver solver_;
  double seconds_ = 0;     // simulated time, whole steps
  double unstepped_ = 0;   // frame time not yet simulated, -0.1 .. 1 step
};

}  // namespace StableFluids
