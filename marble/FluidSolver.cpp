#include "marble/FluidSolver.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "engine/core/WorkerPool.h"
#include "marble/FluidPasses.h"

namespace StableFluids {

namespace {
ConstVelocityPlanes In(const std::vector<float>& x, const std::vector<float>& y) { return {x.data(), y.data()}; }
VelocityPlanes Out(std::vector<float>& x, std::vector<float>& y) { return {x.data(), y.data()}; }
}  // namespace

void FluidSolver::Allocate(int resolution, float cellSize) {
  Release();
  n_ = std::max(resolution, 2);
  cellSize_ = cellSize > 0 ? cellSize : 1.0f / float(n_);
  const size_t cells = size_t(n_) * size_t(n_);
  for (Plane2* v : {&v1_, &v2_, &v3_}) {
    v->x.assign(cells, 0.0f);
    v->y.assign(cells, 0.0f);
  }
  p1_.assign(cells, 0.0f);
  p2_.assign(cells, 0.0f);
  color1_.assign(cells * 4, 0.0f);
  color2_.assign(cells * 4, 0.0f);
}

void FluidSolver::Release() {
  n_ = 0;
  for (Plane2* v : {&v1_, &v2_, &v3_}) {
    std::vector<float>().swap(v->x);
    std::vector<float>().swap(v->y);
  }
  std::vector<float>().swap(p1_);
  std::vector<float>().swap(p2_);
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
  for (size_t c = 0; c < v1_.x.size() && c < velocity.size(); ++c) {
    v1_.x[c] = velocity[c].x;
    v1_.y[c] = velocity[c].y;
  }
}

float FluidSolver::Divergence(int i, int j) const {
  const int n = n_;
  auto at = [&](const std::vector<float>& p, int x, int y) {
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
  if (threaded())
    pool_->ParallelFor(n_, fn);
  else
    fn(0, n_);
}

void FluidSolver::Step(const FluidStepInput& input) {
  if (!allocated() || !(input.deltaTime > 0.0f)) return;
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

  // Advection: V1 -> V2.
  ForRows([&](int a, int b) { Passes::AdvectVelocity(f, In(v1_.x, v1_.y), Out(v2_.x, v2_.y), a, b); });

  // Viscous diffusion: V1 keeps the advected field as the right-hand side, V2 and V3 take turns.
  {
    const float alpha = dx2 / (in.deltaTime * std::max(viscosity_, 1e-30f));
    const float beta = alpha + 4.0f;
    v1_.x = v2_.x;
    v1_.y = v2_.y;
    auto sweepBySweep = [&] {
      for (int k = 0; k < kJacobiPairs; ++k) {
        ForRows([&](int a, int b) {
          Passes::Jacobi(f, v2_.x.data(), v1_.x.data(), v3_.x.data(), alpha, beta, a, b);
          Passes::Jacobi(f, v2_.y.data(), v1_.y.data(), v3_.y.data(), alpha, beta, a, b);
        });
        ForRows([&](int a, int b) {
          Passes::Jacobi(f, v3_.x.data(), v1_.x.data(), v2_.x.data(), alpha, beta, a, b);
          Passes::Jacobi(f, v3_.y.data(), v1_.y.data(), v2_.y.data(), alpha, beta, a, b);
        });
      }
    };
    if constexpr (kWaves<Passes>) {
      // The two planes are independent: one wave each, side by side when there are threads.
      auto waves = [&](int a, int b) {
        for (int c = a; c < b; ++c) {
          float* x = c == 0 ? v2_.x.data() : v2_.y.data();
          float* scratch = c == 0 ? v3_.x.data() : v3_.y.data();
          const float* rhs = c == 0 ? v1_.x.data() : v1_.y.data();
          Passes::JacobiSweeps(f, x, scratch, rhs, alpha, beta, 2 * kJacobiPairs);
        }
      };
      if (threaded())
        pool_->ParallelFor(2, waves);
      else
        waves(0, 2);
    } else {
      sweepBySweep();
    }
  }

  // Force of the needle: V2 -> V3.
  f.forceOriginX = in.forceOrigin.x;
  f.forceOriginY = in.forceOrigin.y;
  f.forceExponent = in.forceExponent;
  f.forceX = in.forceVector.x;
  f.forceY = in.forceVector.y;
  ForRows([&](int a, int b) { Passes::Force(f, In(v2_.x, v2_.y), Out(v3_.x, v3_.y), a, b); });

  // Projection: the divergence of V3 goes into V2 (its x plane). The pressure sweeps start from
  // the last frame's pressure in P1: forty sweeps from zero would leave most of the large-scale
  // divergence in place, and a swirl that keeps squeezing paint together or apart visibly gains
  // or loses colour; carried over from frame to frame the solve keeps converging.
  ForRows([&](int a, int b) { Passes::Divergence(f, In(v3_.x, v3_.y), v2_.x.data(), a, b); });
  auto pressureBySweep = [&] {
    for (int k = 0; k < kJacobiPairs; ++k) {
      ForRows([&](int a, int b) { Passes::Jacobi(f, p1_.data(), v2_.x.data(), p2_.data(), -dx2, 4.0f, a, b); });
      ForRows([&](int a, int b) { Passes::Jacobi(f, p2_.data(), v2_.x.data(), p1_.data(), -dx2, 4.0f, a, b); });
    }
  };
  if constexpr (kWaves<Passes>) {
    // One wave on the caller beats forty handovers to the pool and back: the sweeps are short.
    Passes::JacobiSweeps(f, p1_.data(), p2_.data(), v2_.x.data(), -dx2, 4.0f, 2 * kJacobiPairs);
  } else {
    pressureBySweep();
  }
  ForRows([&](int a, int b) { Passes::Project(f, In(v3_.x, v3_.y), p1_.data(), Out(v1_.x, v1_.y), a, b); });

  // Colour carried by the divergence-free velocity V1; the two colour buffers swap.
  ForRows([&](int a, int b) { Passes::AdvectColor(f, In(v1_.x, v1_.y), color1_.data(), color2_.data(), a, b); });
  std::swap(color1_, color2_);
}

}  // namespace StableFluids
