#include "marble/fluid/FluidSolver.h"

#include <algorithm>
#include <cmath>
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
  color3_.assign(cells * 4, 0.0f);
  AllocateCoarseGrids();
}

// Halving while the grid splits into 2 x 2 blocks, down to 8 x 8.
void FluidSolver::AllocateCoarseGrids() {
  coarse_.clear();
  size_t floats = 0;
  for (int m = n_; m % 2 == 0 && m / 2 >= 8; m /= 2) {
    CoarseGrid g;
    g.n = m / 2;
    g.cellSize = cellSize_ * float(n_ / g.n);
    coarse_.push_back(g);
    floats += 3 * size_t(g.n) * size_t(g.n);
  }
  coarsePlanes_.assign(floats, 0.0f);
  float* at = coarsePlanes_.data();
  for (CoarseGrid& g : coarse_) {
    const size_t cells = size_t(g.n) * size_t(g.n);
    g.residual = at;
    g.correction = at + cells;
    g.scratch = at + 2 * cells;
    at += 3 * cells;
  }
}

void FluidSolver::Release() {
  n_ = 0;
  std::vector<float>().swap(planes_);
  v1_ = v2_ = v3_ = {};
  p1_ = p2_ = nullptr;
  lifted_ = {};
  liftedPressureCurrent_ = false;
  coarse_.clear();
  std::vector<float>().swap(coarsePlanes_);
  std::vector<float>().swap(color1_);
  std::vector<float>().swap(color2_);
  std::vector<float>().swap(color3_);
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

float FluidSolver::Curl(int i, int j) const {
  const int n = n_;
  auto at = [&](const float* p, int x, int y) {
    return p[std::clamp(y, 0, n - 1) * n + std::clamp(x, 0, n - 1)];
  };
  return ((at(v1_.y, i + 1, j) - at(v1_.y, i - 1, j)) - (at(v1_.x, i, j + 1) - at(v1_.x, i, j - 1))) /
         (2.0f * cellSize_);
}

double FluidSolver::DivergenceToCurl() const {
  double divergence = 0, curl = 0;
  for (int j = 0; j < n_; ++j)
    for (int i = 0; i < n_; ++i) {
      const float x = (float(i) + 0.5f) / float(n_) - 0.5f, y = (float(j) + 0.5f) / float(n_) - 0.5f;
      if (x * x + y * y > 0.45f * 0.45f) continue;
      divergence += double(Divergence(i, j)) * Divergence(i, j);
      curl += double(Curl(i, j)) * Curl(i, j);
    }
  return curl > 0 ? std::sqrt(divergence / curl) : 0.0;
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

  // Projection: the divergence of V3 goes into V2 (its x plane). The pressure starts from the
  // last frame's in P1: the flow changes little from frame to frame, so the solve goes on
  // converging where it left off.
  ForRows([&](int a, int b) { Passes::Divergence(f, In(v3_.x, v3_.y), v2_.x, a, b); });
  if constexpr (kWaves<Passes>) {
    SolvePressure(f, -dx2);
  } else {
    auto sweeps = [&](int count) {
      for (int k = 0; k < count / 2; ++k) {
        ForRows([&](int a, int b) { Passes::Jacobi(f, p1_, v2_.x, p2_, -dx2, 4.0f, a, b); });
        ForRows([&](int a, int b) { Passes::Jacobi(f, p2_, v2_.x, p1_, -dx2, 4.0f, a, b); });
      }
    };
    sweeps(kPressureSweepsBefore);
    CorrectFromCoarseGrids<Passes>(p1_, v2_.x);
    sweeps(kPressureSweepsAfter);
    liftedPressureCurrent_ = false;
  }
  ForRows([&](int a, int b) { Passes::Project(f, In(v3_.x, v3_.y), p1_, Out(v1_.x, v1_.y), a, b); });

  // Colour carried by the divergence-free velocity V1 into the second buffer, then what the
  // carrying blurred given back into the third, which becomes the first.
  ForRows([&](int a, int b) { Passes::AdvectColor(f, In(v1_.x, v1_.y), color1_.data(), color2_.data(), a, b); });
  ForRows([&](int a, int b) {
    Passes::CorrectColor(f, In(v1_.x, v1_.y), color1_.data(), color2_.data(), color3_.data(), a, b);
  });
  std::swap(color1_, color3_);
}

// The SIMD pressure solve: sweeps from the last frame's pressure, the divergence in V2 as the
// right-hand side, the correction from the coarse grids, more sweeps; the result in P1. One wave
// on the caller beats forty handovers to the pool and back: the sweeps are short. Where the grid
// allows, the sweeps run on lifted rows (fewer instructions per cell): the pressure carried from
// frame to frame stays lifted, and P1 gets its usual-order copy for the correction and the
// projection (and for the reference passes, should they take over).
void FluidSolver::SolvePressure(const PassFrame& f, float alpha) {
  if (!LiftedJacobi::Supports(n_)) {
    FastPasses::JacobiSweeps(f, p1_, p1_, p2_, v2_.x, alpha, 4.0f, kPressureSweepsBefore, false);
    CorrectFromCoarseGrids<FastPasses>(p1_, v2_.x);
    FastPasses::JacobiSweeps(f, p1_, p1_, p2_, v2_.x, alpha, 4.0f, kPressureSweepsAfter, false);
    return;
  }
  const int n = n_;
  if (!liftedPressureCurrent_) ForRows([&](int a, int b) { LiftedJacobi::Lift(n, p1_, lifted_.p1, a, b); });
  const float scale = LiftedJacobi::RhsScale(alpha, 4.0f);
  ForRows([&](int a, int b) { LiftedJacobi::Lift(n, v2_.x, lifted_.rhs, a, b, scale); });
  LiftedJacobi::Sweeps(n, lifted_.p1, lifted_.p1, lifted_.p2, lifted_.rhs, 4.0f, kPressureSweepsBefore, false);
  ForRows([&](int a, int b) { LiftedJacobi::Lower(n, lifted_.p1, p1_, a, b); });
  if (!coarse_.empty()) {
    CorrectFromCoarseGrids<FastPasses>(p1_, v2_.x);
    ForRows([&](int a, int b) { LiftedJacobi::Lift(n, p1_, lifted_.p1, a, b); });
  }
  LiftedJacobi::Sweeps(n, lifted_.p1, lifted_.p1, lifted_.p2, lifted_.rhs, 4.0f, kPressureSweepsAfter, false);
  ForRows([&](int a, int b) { LiftedJacobi::Lower(n, lifted_.p1, p1_, a, b); });
  liftedPressureCurrent_ = true;
}

// The error left after the sweeps is smooth; on a grid of half the cells it is less smooth, and
// sweeps there remove it far faster (a V-cycle down to 8 x 8): the residual goes down, the
// correction comes back up and is added to p.
template <class Passes>
void FluidSolver::CorrectFromCoarseGrids(float* p, const float* b) {
  if (coarse_.empty()) return;
  Passes::RestrictResidual(n_, p, b, 1.0f / (cellSize_ * cellSize_), coarse_[0].residual);
  CoarseCycle<Passes>(0);
  Passes::ProlongAdd(n_, coarse_[0].correction, p);
}

template <class Passes>
void FluidSolver::CoarseCycle(size_t level) {
  const CoarseGrid& g = coarse_[level];
  const size_t cells = size_t(g.n) * size_t(g.n);
  // The pressure is only known up to a constant (no water leaves the square), so a residual with
  // a mean has no solution: the mean is taken out, or the sweeps would only drift.
  double sum = 0;
  for (size_t c = 0; c < cells; ++c) sum += g.residual[c];
  const float mean = float(sum / double(cells));
  for (size_t c = 0; c < cells; ++c) g.residual[c] -= mean;
  std::fill(g.correction, g.correction + cells, 0.0f);
  PassFrame f;
  f.n = g.n;
  const float alpha = -g.cellSize * g.cellSize;
  auto sweeps = [&](int count) {
    if constexpr (kWaves<Passes>) {
      Passes::JacobiSweeps(f, g.correction, g.correction, g.scratch, g.residual, alpha, 4.0f, count, false);
    } else {
      for (int k = 0; k < count / 2; ++k) {
        Passes::Jacobi(f, g.correction, g.residual, g.scratch, alpha, 4.0f, 0, g.n);
        Passes::Jacobi(f, g.scratch, g.residual, g.correction, alpha, 4.0f, 0, g.n);
      }
    }
  };
  if (level + 1 == coarse_.size()) {
    sweeps(kCoarsestSweeps);
    return;
  }
  sweeps(kCoarseSweeps);
  Passes::RestrictResidual(g.n, g.correction, g.residual, 1.0f / (g.cellSize * g.cellSize), coarse_[level + 1].residual);
  CoarseCycle<Passes>(level + 1);
  Passes::ProlongAdd(g.n, coarse_[level + 1].correction, g.correction);
  sweeps(kCoarseSweeps);
}

}  // namespace StableFluids
