#include "marble/fluid/FluidSolver.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

#include "engine/core/DenormalsAsZero.h"
#include "engine/core/WorkerPool.h"
#include "marble/fluid/FluidPasses.h"
#include "marble/fluid/LiftedJacobi.h"

namespace StableFluids {

namespace {
ConstVelocityPlanes In(const float* x, const float* y) { return {x, y}; }
VelocityPlanes Out(float* x, float* y) { return {x, y}; }

// Planes are spaced so that their starts fall 384 bytes apart within a page (never within 128
// bytes of each other), and cell 1 of plane 0 lands on a 64-byte boundary: with a row length
// that is a multiple of 16 the rows' interiors are then aligned for vectors. The last three, the
// pressure's lifted planes, start one float later, so that their rows begin on the boundary.
constexpr size_t kPlaneCount = 11;
constexpr size_t kFirstLiftedPlane = 8;
constexpr size_t kPlaneStagger = 96;  // floats
constexpr size_t kLine = 16;          // floats in 64 bytes
}  // namespace

void FluidSolver::Allocate(int resolution, float cellSize) {
  Release();
  n_ = std::max(resolution, 2);
  cellSize_ = cellSize > 0 ? cellSize : 1.0f / float(n_);
  const size_t cells = size_t(n_) * size_t(n_);
  const size_t stride = (cells + kLine - 1) / kLine * kLine + kPlaneStagger;
  planes_.assign(stride * kPlaneCount + kLine, 0.0f);
  const size_t misalign = reinterpret_cast<uintptr_t>(planes_.data() + 1) / sizeof(float) % kLine;
  float* base = planes_.data() + (kLine - misalign) % kLine;
  float* plane[kPlaneCount];
  for (size_t k = 0; k < kPlaneCount; ++k) plane[k] = base + k * stride + (k >= kFirstLiftedPlane ? 1 : 0);
  v1_ = {plane[0], plane[1]};
  v2_ = {plane[2], plane[3]};
  v3_ = {plane[4], plane[5]};
  p1_ = plane[6];
  p2_ = plane[7];
  lifted_ = {plane[8], plane[9], plane[10]};
  liftedPressureCurrent_ = false;
  color1_.assign(cells * 4, 0.0f);
  color2_.assign(cells * 4, 0.0f);
}

void FluidSolver::Release() {
  n_ = 0;
  std::vector<float>().swap(planes_);
  v1_ = v2_ = v3_ = {};
  p1_ = p2_ = nullptr;
  lifted_ = {};
  liftedPressureCurrent_ = false;
  std::vector<float>().swap(color1_);
  std::vector<float>().swap(color2_);
}

void FluidSolver::SetColors(const std::vector<eng::Color>& colors) {
  const size_t cells = size_t(n_) * size_t(n_);
  for (size_t c = 0; c < cells; ++c) {
    const eng::Color v = c < colors.size() ? colors[c] : eng::Color(0);
    for (int k = 0; k < 4; ++k) color1_[c * 4 + k] = color2_[c * 4 + k] = v[k];
  }
}

eng::Color FluidSolver::ColorAt(int i, int j) const {
  const float* p = color1_.data() + (size_t(j) * n_ + i) * 4;
  return {p[0], p[1], p[2], p[3]};
}

glm::vec2 FluidSolver::VelocityAt(int i, int j) const { return {v1_.x[j * n_ + i], v1_.y[j * n_ + i]}; }

void FluidSolver::SetVelocity(const std::vector<glm::vec2>& velocity) {
  const size_t cells = size_t(n_) * size_t(n_);
  for (size_t c = 0; c < cells && c < velocity.size(); ++c) {
    v1_.x[c] = velocity[c].x;
    v1_.y[c] = velocity[c].y;
  }
}

float FluidSolver::Divergence(int i, int j) const {
  const int n = n_;
  auto at = [&](const float* p, int x, int y) {
    return p[std::clamp(y, 0, n - 1) * n + std::clamp(x, 0, n - 1)];
  };
  return ((at(v1_.x, i + 1, j) - at(v1_.x, i - 1, j)) + (at(v1_.y, i, j + 1) - at(v1_.y, i, j - 1))) /
         (2.0f * cellSize_);
}

// The SIMD passes run a Jacobi solve's sweeps as one wave through the rows (JacobiSweeps).
template <class Passes>
constexpr bool kWaves = std::is_same_v<Passes, FastPasses>;

bool FluidSolver::threaded() const { return pool_ && pool_->threadCount() > 1; }

template <class Fn>
void FluidSolver::ForRows(const Fn& fn) {
  auto rows = [&fn](int a, int b) {
    eng::DenormalsAsZero flush;
    fn(a, b);
  };
  if (threaded())
    pool_->ParallelFor(n_, rows);
  else
    rows(0, n_);
}

void FluidSolver::Step(const FluidStepInput& input) {
  if (!allocated() || !(input.deltaTime > 0.0f)) return;
  eng::DenormalsAsZero flush;
  if (backend_ == FluidBackend::Scalar)
    RunPasses<ScalarPasses>(input);
  else
    RunPasses<FastPasses>(input);
}

// One frame, pass by pass; the buffer names follow the velocity (V1..V3), pressure (P1, P2) and
// colour buffers the passes hand on to each other.
template <class Passes>
void FluidSolver::RunPasses(const FluidStepInput& in) {
  PassFrame f;
  f.n = n_;
  f.advectCells = in.deltaTime * float(n_);
  f.halfInvCell = 0.5f / cellSize_;
  const float dx2 = cellSize_ * cellSize_;
  const size_t planeBytes = sizeof(float) * size_t(n_) * size_t(n_);

  // Advection: V1 -> V2.
  ForRows([&](int a, int b) { Passes::AdvectVelocity(f, In(v1_.x, v1_.y), Out(v2_.x, v2_.y), a, b); });

  // Viscous diffusion: V1 keeps the advected field as the right-hand side, V2 and V3 take turns.
  {
    const float alpha = dx2 / (in.deltaTime * std::max(viscosity_, 1e-30f));
    const float beta = alpha + 4.0f;
    if constexpr (kWaves<Passes>) {
      // The right-hand side is the advected field itself, which is also where the sweeps start:
      // V1 and V2 trade places instead of copying, and the first sweep reads V1. The two planes
      // are independent: one wave each, side by side when there are threads.
      std::swap(v1_, v2_);
      auto waves = [&](int a, int b) {
        eng::DenormalsAsZero flush;
        for (int c = a; c < b; ++c) {
          const float* rhs = c == 0 ? v1_.x : v1_.y;
          Passes::JacobiSweeps(f, rhs, c == 0 ? v2_.x : v2_.y, c == 0 ? v3_.x : v3_.y, rhs, alpha, beta,
                               2 * kJacobiPairs, stopAtFixedPoint_);
        }
      };
      if (threaded())
        pool_->ParallelFor(2, waves);
      else
        waves(0, 2);
    } else {
      std::memcpy(v1_.x, v2_.x, planeBytes);
      std::memcpy(v1_.y, v2_.y, planeBytes);
      for (int k = 0; k < kJacobiPairs; ++k) {
        ForRows([&](int a, int b) {
          Passes::Jacobi(f, v2_.x, v1_.x, v3_.x, alpha, beta, a, b);
          Passes::Jacobi(f, v2_.y, v1_.y, v3_.y, alpha, beta, a, b);
        });
        ForRows([&](int a, int b) {
          Passes::Jacobi(f, v3_.x, v1_.x, v2_.x, alpha, beta, a, b);
          Passes::Jacobi(f, v3_.y, v1_.y, v2_.y, alpha, beta, a, b);
        });
      }
    }
  }

  // Force of the needle: V2 -> V3.
  f.forceOriginX = in.forceOrigin.x;
  f.forceOriginY = in.forceOrigin.y;
  f.forceExponent = in.forceExponent;
  f.forceX = in.forceVector.x;
  f.forceY = in.forceVector.y;
  if constexpr (kWaves<Passes>) {
    // V2 is not read again this frame (the divergence overwrites it), so the force is added in
    // place and V2 and V3 trade places: the same V3 without copying two planes.
    ForRows([&](int a, int b) { Passes::Force(f, In(v2_.x, v2_.y), Out(v2_.x, v2_.y), a, b); });
    std::swap(v2_, v3_);
  } else {
    ForRows([&](int a, int b) { Passes::Force(f, In(v2_.x, v2_.y), Out(v3_.x, v3_.y), a, b); });
  }

  // Projection: the divergence of V3 goes into V2 (its x plane). The pressure sweeps start from
  // the last frame's pressure in P1: forty sweeps from zero would leave most of the large-scale
  // divergence in place, and a swirl that keeps squeezing paint together or apart visibly gains
  // or loses colour; carried over from frame to frame the solve keeps converging.
  ForRows([&](int a, int b) { Passes::Divergence(f, In(v3_.x, v3_.y), v2_.x, a, b); });
  if constexpr (kWaves<Passes>) {
    SolvePressure(f, -dx2);
  } else {
    for (int k = 0; k < kJacobiPairs; ++k) {
      ForRows([&](int a, int b) { Passes::Jacobi(f, p1_, v2_.x, p2_, -dx2, 4.0f, a, b); });
      ForRows([&](int a, int b) { Passes::Jacobi(f, p2_, v2_.x, p1_, -dx2, 4.0f, a, b); });
    }
    liftedPressureCurrent_ = false;
  }
  ForRows([&](int a, int b) { Passes::Project(f, In(v3_.x, v3_.y), p1_, Out(v1_.x, v1_.y), a, b); });

  // Colour carried by the divergence-free velocity V1; the two colour buffers swap.
  ForRows([&](int a, int b) { Passes::AdvectColor(f, In(v1_.x, v1_.y), color1_.data(), color2_.data(), a, b); });
  std::swap(color1_, color2_);
}

// The SIMD pressure solve: forty sweeps from the last frame's pressure, the divergence in V2 as
// the right-hand side, the result in P1. One wave on the caller beats forty handovers to the pool
// and back: the sweeps are short. Where the grid allows, the sweeps run on lifted rows (fewer
// instructions per cell): the pressure carried from frame to frame stays lifted, and P1 gets its
// usual-order copy for the projection (and for the reference passes, should they take over).
void FluidSolver::SolvePressure(const PassFrame& f, float alpha) {
  if (!LiftedJacobi::Supports(n_)) {
    FastPasses::JacobiSweeps(f, p1_, p1_, p2_, v2_.x, alpha, 4.0f, 2 * kJacobiPairs, stopAtFixedPoint_);
    return;
  }
  const int n = n_;
  if (!liftedPressureCurrent_) ForRows([&](int a, int b) { LiftedJacobi::Lift(n, p1_, lifted_.p1, a, b); });
  const float scale = LiftedJacobi::RhsScale(alpha, 4.0f);
  ForRows([&](int a, int b) { LiftedJacobi::Lift(n, v2_.x, lifted_.rhs, a, b, scale); });
  LiftedJacobi::Sweeps(n, lifted_.p1, lifted_.p1, lifted_.p2, lifted_.rhs, 4.0f, 2 * kJacobiPairs, stopAtFixedPoint_);
  ForRows([&](int a, int b) { LiftedJacobi::Lower(n, lifted_.p1, p1_, a, b); });
  liftedPressureCurrent_ = true;
}

}  // namespace StableFluids
