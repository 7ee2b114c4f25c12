// The fluid's two Jacobi solves on their own, at the game's 256 x 256, one core: the diffusion
// (a right-hand side a hundred thousand times heavier than the neighbours, so it settles within
// a few sweeps) and the pressure (carried over from frame to frame, never settles in forty
// sweeps), each with and without stopping where the sweeps come to rest. The diffusion also runs
// to 2, 3 and 10 sweeps (arguments: stop, sweeps): the two whole sweeps, the first span-by-span
// one, and the solve up to where it rests. The fields are those of a stirred surface after a
// second of stirring.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/DenormalsAsZero.h"
#include "marble/fluid/FluidPasses.h"
#include "marble/fluid/FluidSolver.h"
#include "marble/fluid/LiftedJacobi.h"

namespace {

constexpr int kN = 256;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSweeps = 40;

struct StirredFields {
  std::vector<float> velocityX, divergence;
};

// A swirl stirred for a second by a needle circling in it.
const StirredFields& Fields() {
  static const StirredFields fields = [] {
    StableFluids::FluidSolver s;
    s.Allocate(kN, 1.0f / kN);
    std::vector<glm::vec2> velocity(size_t(kN) * kN);
    for (int j = 0; j < kN; ++j)
      for (int i = 0; i < kN; ++i) {
        const glm::vec2 p = (glm::vec2(i, j) + 0.5f) / float(kN) - 0.5f;
        velocity[j * kN + i] = glm::vec2(-p.y, p.x) * 0.3f * std::exp(-glm::dot(p, p) * 8.0f);
      }
    s.SetVelocity(velocity);
    glm::vec2 previous(0.25f, 0.0f);
    for (int k = 1; k <= 60; ++k) {
      StableFluids::FluidStepInput in;
      in.deltaTime = kFrame;
      in.forceOrigin = glm::vec2(std::cos(k * 0.05f), std::sin(k * 0.05f)) * 0.25f;
      in.forceExponent = 20000.0f * kFrame;
      in.forceVector = (in.forceOrigin - previous) * 1600.0f * kFrame;
      previous = in.forceOrigin;
      s.Step(in);
    }
    StirredFields f;
    for (int j = 0; j < kN; ++j)
      for (int i = 0; i < kN; ++i) {
        f.velocityX.push_back(s.VelocityAt(i, j).x);
        f.divergence.push_back(s.Divergence(i, j));
      }
    return f;
  }();
  return fields;
}

// Three planes in one block, staggered within a page as the solver lays its planes out, with cell
// `alignedCell` of each on a 64-byte boundary (cell 1 for the usual rows, 0 for lifted ones).
struct Planes {
  std::vector<float> block;
  float* plane[3];
  explicit Planes(const std::vector<float>& first, int alignedCell = 1) : block(first.size() * 3 + 1024) {
    const size_t misalign = reinterpret_cast<uintptr_t>(block.data() + alignedCell) / sizeof(float) % 16;
    float* base = block.data() + (16 - misalign) % 16;
    for (int k = 0; k < 3; ++k) plane[k] = base + k * (first.size() + 96);
    std::copy(first.begin(), first.end(), plane[0]);
  }
};

StableFluids::PassFrame Frame() {
  StableFluids::PassFrame f;
  f.n = kN;
  return f;
}

void BM_DiffusionSolve(benchmark::State& state) {
  const bool stop = state.range(0) != 0;
  Planes planes(Fields().velocityX);
  const float* rhs = planes.plane[0];
  float* x = planes.plane[1];
  float* scratch = planes.plane[2];
  const float dx2 = 1.0f / float(kN * kN), alpha = dx2 / (kFrame * 1e-8f);
  eng::DenormalsAsZero flush;
  int sweeps = 0;
  for (auto _ : state) {
    sweeps = StableFluids::FastPasses::JacobiSweeps(Frame(), rhs, x, scratch, rhs, alpha, alpha + 4.0f,
                                                    int(state.range(1)), stop);
    benchmark::DoNotOptimize(x);
  }
  state.counters["sweeps"] = sweeps;
}

void BM_PressureSolve(benchmark::State& state) {
  const bool stop = state.range(0) != 0;
  Planes planes(Fields().divergence);
  const float* b = planes.plane[0];
  float* p = planes.plane[1];
  float* scratch = planes.plane[2];
  const float dx2 = 1.0f / float(kN * kN);
  eng::DenormalsAsZero flush;
  int sweeps = 0;
  for (auto _ : state) {
    sweeps = StableFluids::FastPasses::JacobiSweeps(Frame(), p, p, scratch, b, -dx2, 4.0f,
                                                    kSweeps, stop);
    benchmark::DoNotOptimize(p);
  }
  state.counters["sweeps"] = sweeps;
}

// The same pressure solve on lifted rows (the game's way), without the reordering of its planes.
void BM_PressureSolveLifted(benchmark::State& state) {
  const bool stop = state.range(0) != 0;
  Planes planes(Fields().divergence, 0);
  float* b = planes.plane[0];
  float* p = planes.plane[1];
  float* scratch = planes.plane[2];
  std::vector<float> usual(b, b + kN * kN);
  StableFluids::LiftedJacobi::Lift(kN, usual.data(), b, 0, kN,
                                   StableFluids::LiftedJacobi::RhsScale(-1.0f / float(kN * kN), 4.0f));
  eng::DenormalsAsZero flush;
  int sweeps = 0;
  for (auto _ : state) {
    sweeps = StableFluids::LiftedJacobi::Sweeps(kN, p, p, scratch, b, 4.0f, kSweeps, stop);
    benchmark::DoNotOptimize(p);
  }
  state.counters["sweeps"] = sweeps;
}

}  // namespace

BENCHMARK(BM_DiffusionSolve)
    ->Args({1, kSweeps})
    ->Args({0, kSweeps})
    ->Args({1, 2})
    ->Args({1, 3})
    ->Args({1, 10})
    ->Args({0, 10})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PressureSolve)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PressureSolveLifted)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
