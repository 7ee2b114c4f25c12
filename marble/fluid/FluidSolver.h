#pragma once
// The water surface's fluid on the CPU: a stable-fluids solver (semi-Lagrangian advection,
// implicit viscous diffusion by Jacobi sweeps, pressure projection by Jacobi sweeps with a
// coarse-grid correction) over a square grid, with the surface colour carried along (a limited
// Catmull-Rom step and a limited error correction, so thin veins stay crisp). One Step is
// one frame, its passes always in the same order with the same sweep counts. The reference
// passes or the SIMD ones can be chosen, and a worker pool can spread the passes over rows (the
// game runs it on one core, which measured faster).
#include <vector>

#include "engine/core/Mathf.h"

namespace eng {
class WorkerPool;
}

namespace StableFluids {

struct PassFrame;

enum class FluidBackend { Scalar, Fast };

struct FluidStepInput {
  float time = 0;            // seconds since the simulation started
  float deltaTime = 0;       // frame time; a frame of zero or negative length does nothing
  glm::vec2 forceOrigin{0};  // surface coordinates, each -0.5..0.5
  float forceExponent = 0;   // sharpness of the force spot
  glm::vec2 forceVector{0};  // velocity added at the spot's centre this frame
};

class FluidSolver {
 public:
  // Sweeps of the diffusion's Jacobi solve, in pairs (there and back between two buffers).
  static constexpr int kJacobiPairs = 20;
  // The pressure: Jacobi sweeps on the grid before and after a correction from coarser grids
  // (multigrid). Sweeps alone only smooth the pressure's error over a few cells: what the
  // needle's swirl squeezes together across the bowl stays, and the paint swells or thins there.
  static constexpr int kPressureSweepsBefore = 8;
  static constexpr int kPressureSweepsAfter = 8;
  // On each coarser grid, before and after the next coarser one; on the coarsest (8 x 8), all.
  static constexpr int kCoarseSweeps = 2;
  static constexpr int kCoarsestSweeps = 24;

  // A grid of resolution x resolution cells; cellSize is the length dx of one cell used by the
  // diffusion and pressure coefficients.
  void Allocate(int resolution, float cellSize);
  void Release();
  bool allocated() const { return n_ > 0; }
  int resolution() const { return n_; }

  void SetBackend(FluidBackend backend) { backend_ = backend; }
  // Spread the passes over this pool (not owned); null runs them on the caller.
  void SetPool(eng::WorkerPool* pool) { pool_ = pool; }
  void SetViscosity(float viscosity) { viscosity_ = viscosity; }
  // A Jacobi solve whose sweep reproduces its input bit for bit has reached the fixed point of
  // its float arithmetic: every further sweep would write the same bits again, so the SIMD
  // solver stops there (the diffusion, with the water's tiny viscosity, gets there within a few
  // sweeps). Off runs every sweep, for measuring and for checking that both end the same.
  void SetStopAtFixedPoint(bool stop) { stopAtFixedPoint_ = stop; }

  // Colour field, RGBA floats, row 0 at the bottom.
  void SetColors(const std::vector<eng::Color>& colors);
  eng::Color ColorAt(int i, int j) const;
  const std::vector<float>& colorData() const { return color1_; }
  // Velocity (after the last projection) and its components' planes.
  glm::vec2 VelocityAt(int i, int j) const;
  void SetVelocity(const std::vector<glm::vec2>& velocity);
  // Central-difference divergence and curl of the current velocity, per cell (for checks and
  // tools).
  float Divergence(int i, int j) const;
  float Curl(int i, int j) const;
  // Root mean squares of both over the water away from the bowl's wall: how much of the flow's
  // swirl the projection leaves squeezing paint together or apart.
  double DivergenceToCurl() const;

  void Step(const FluidStepInput& input);

 private:
  struct Plane2 {
    float* x = nullptr;
    float* y = nullptr;
  };
  template <class Passes>
  void RunPasses(const FluidStepInput& input);
  template <class Fn>
  void ForRows(const Fn& fn);
  void AllocateCoarseGrids();
  void SolvePressure(const PassFrame& f, float alpha);
  template <class Passes>
  void CorrectFromCoarseGrids(float* p, const float* b);
  template <class Passes>
  void CoarseCycle(size_t level);
  bool threaded() const;

  int n_ = 0;
  float cellSize_ = 1;
  float viscosity_ = 1e-8f;
  FluidBackend backend_ = FluidBackend::Fast;
  eng::WorkerPool* pool_ = nullptr;
  bool stopAtFixedPoint_ = true;
  // The velocity and pressure planes live in one block, each plane starting at a different
  // offset within a memory page: planes that start at the same offset make the processor
  // mistake a store to one for a store to the others and stall their loads.
  std::vector<float> planes_;
  Plane2 v1_, v2_, v3_;
  float* p1_ = nullptr;
  float* p2_ = nullptr;
  // The pressure and its scratch plane in the lifted row order, and alpha times the divergence;
  // the lifted pressure is the one carried over while it is current, P1 otherwise.
  struct LiftedPlanes {
    float* p1 = nullptr;
    float* p2 = nullptr;
    float* rhs = nullptr;
  } lifted_;
  bool liftedPressureCurrent_ = false;
  // The coarser grids of the pressure's correction, each half the one above: the residual
  // restricted onto it, the correction solved there and a scratch plane.
  struct CoarseGrid {
    int n = 0;
    float cellSize = 0;
    float *residual = nullptr, *correction = nullptr, *scratch = nullptr;
  };
  std::vector<CoarseGrid> coarse_;
  std::vector<float> coarsePlanes_;
  // The colour now, carried, and corrected (which becomes the colour now).
  std::vector<float> color1_, color2_, color3_;
};

}  // namespace StableFluids
