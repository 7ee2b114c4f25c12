// The water's advection passes alone, on one core at the game's resolution (256 x 256): the
// velocity's bilinear back-trace, the paint's limited Catmull-Rom sample and its error
// correction, each over the whole
// grid of a realistic stirred surface (poured rings of paint, a swirl that is strongest half-way
// to the wall, a needle's fast spot, still water outside the bowl). The plain reference passes are
// timed alongside for scale.
//
// Three more surfaces for the fast passes: the stirred bowl with its wall exactly as projection
// leaves it (no velocity outside the water nor on the first and last rows), the still water
// before the needle goes in, and a flow that moves every cell of the grid (no still cell at all,
// what a check for still water costs when it never pays). The stirred bowl once more with the
// portable build of the fast passes.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "marble/fluid/SimdPath.h"
#include "marble/fluid/FluidPasses.h"

namespace {

constexpr int kN = 256;
constexpr float kFrame = 1.0f / 60.0f;

using StableFluids::ConstVelocityPlanes;
using StableFluids::FastPasses;
using StableFluids::PassFrame;
using StableFluids::ScalarPasses;
using StableFluids::VelocityPlanes;

enum class Flow {
  Stirred,         // the swirl in the water; the wall still except on the first and last rows
  StirredBowl,     // the same, the whole wall still as after projection
  Still,           // nothing moves
  EverywhereMoves  // the swirl plus a slow drift over the whole grid, wall included
};

struct Surface {
  PassFrame frame;
  std::vector<float> ux, uy, vx, vy, color, colorOut;

  explicit Surface(Flow flow = Flow::Stirred)
      : ux(kN * kN), uy(kN * kN), vx(kN * kN), vy(kN * kN), color(kN * kN * 4), colorOut(kN * kN * 4) {
    frame.n = kN;
    frame.advectCells = kFrame * float(kN);
    for (int j = 0; j < kN; ++j) {
      int first, last;
      StableFluids::WaterSpan(kN, j, first, last);
      if (flow == Flow::StirredBowl && (j == 0 || j == kN - 1)) first = kN;
      for (int i = 0; i < kN; ++i) {
        const int c = j * kN + i;
        const float px = (float(i) + 0.5f) / kN - 0.5f, py = (float(j) + 0.5f) / kN - 0.5f;
        const float r2 = (px * px + py * py) * 4.0f;
        const int ring = int(r2 * 40.0f) % 4;
        const float rgba[3][4] = {{0.9f, 0.2f, 0.4f, 1}, {0.2f, 0.4f, 0.9f, 1}, {0.8f, 0.9f, 1.0f, 0.2f}};
        const float* paint = rgba[ring == 0 ? 0 : ring == 2 ? 1 : 2];
        for (int k = 0; k < 4; ++k) color[c * 4 + k] = paint[k];
        if (flow == Flow::Still) continue;
        const bool wall = i < first || i > last;
        if (wall && flow != Flow::EverywhereMoves) continue;  // the bowl's wall: no flow
        // A swirl plus the needle's spot at (0.25, 0), pushing fast along y.
        const float swirl = 1.2f * std::exp(-r2 * 2.0f) * r2;
        const float dx = px - 0.25f, spot = std::exp(-(dx * dx + py * py) * 300.0f);
        ux[c] = -py * swirl;
        uy[c] = px * swirl + 0.6f * spot;
        if (flow == Flow::EverywhereMoves) {
          ux[c] += 0.01f;
          uy[c] += 0.007f;
        }
      }
    }
  }
  ConstVelocityPlanes velocity() const { return {ux.data(), uy.data()}; }
};

template <class Passes>
void RunAdvectVelocity(benchmark::State& state, const Surface& s0) {
  Surface s = s0;
  for (auto _ : state) {
    Passes::AdvectVelocity(s.frame, s.velocity(), VelocityPlanes{s.vx.data(), s.vy.data()}, 0, kN);
    benchmark::DoNotOptimize(s.vx.data());
    benchmark::DoNotOptimize(s.vy.data());
    benchmark::ClobberMemory();
  }
}

template <class Passes>
void RunAdvectColor(benchmark::State& state, const Surface& s0) {
  Surface s = s0;
  for (auto _ : state) {
    Passes::AdvectColor(s.frame, s.velocity(), s.color.data(), s.colorOut.data(), 0, kN);
    benchmark::DoNotOptimize(s.colorOut.data());
    benchmark::ClobberMemory();
  }
}

// The paint's error correction after its advection, on the stirred surface.
template <class Passes>
void BM_CorrectColor(benchmark::State& state) {
  Surface s;
  std::vector<float> ahead(s.color.size());
  Passes::AdvectColor(s.frame, s.velocity(), s.color.data(), ahead.data(), 0, kN);
  for (auto _ : state) {
    Passes::CorrectColor(s.frame, s.velocity(), s.color.data(), ahead.data(), s.colorOut.data(), 0, kN);
    benchmark::DoNotOptimize(s.colorOut.data());
    benchmark::ClobberMemory();
  }
}

template <class Passes>
void BM_AdvectVelocity(benchmark::State& state) {
  RunAdvectVelocity<Passes>(state, Surface());
}
template <class Passes>
void BM_AdvectColor(benchmark::State& state) {
  RunAdvectColor<Passes>(state, Surface());
}

template <Flow F>
void BM_AdvectVelocityFast(benchmark::State& state) {
  RunAdvectVelocity<FastPasses>(state, Surface(F));
}
template <Flow F>
void BM_AdvectColorFast(benchmark::State& state) {
  RunAdvectColor<FastPasses>(state, Surface(F));
}

// The portable build on the stirred bowl (what processors without AVX2 run).
template <bool Paint>
void BM_AdvectPortable(benchmark::State& state) {
  const StableFluids::SimdPath active = StableFluids::ActiveSimdPath();
  StableFluids::SelectSimdPath(StableFluids::SimdPath::Portable);
  if (Paint)
    RunAdvectColor<FastPasses>(state, Surface(Flow::StirredBowl));
  else
    RunAdvectVelocity<FastPasses>(state, Surface(Flow::StirredBowl));
  StableFluids::SelectSimdPath(active);
}

}  // namespace

#define FLUID_PASS_BENCHMARK(...) \
  BENCHMARK_TEMPLATE(__VA_ARGS__)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true)

FLUID_PASS_BENCHMARK(BM_AdvectVelocity, FastPasses);
FLUID_PASS_BENCHMARK(BM_AdvectColor, FastPasses);
FLUID_PASS_BENCHMARK(BM_AdvectVelocity, ScalarPasses);
FLUID_PASS_BENCHMARK(BM_AdvectColor, ScalarPasses);
FLUID_PASS_BENCHMARK(BM_CorrectColor, FastPasses);
FLUID_PASS_BENCHMARK(BM_CorrectColor, ScalarPasses);
FLUID_PASS_BENCHMARK(BM_AdvectVelocityFast, Flow::StirredBowl);
FLUID_PASS_BENCHMARK(BM_AdvectColorFast, Flow::StirredBowl);
FLUID_PASS_BENCHMARK(BM_AdvectVelocityFast, Flow::Still);
FLUID_PASS_BENCHMARK(BM_AdvectColorFast, Flow::Still);
FLUID_PASS_BENCHMARK(BM_AdvectVelocityFast, Flow::EverywhereMoves);
FLUID_PASS_BENCHMARK(BM_AdvectColorFast, Flow::EverywhereMoves);
FLUID_PASS_BENCHMARK(BM_AdvectPortable, false)->Name("BM_AdvectVelocityPortable");
FLUID_PASS_BENCHMARK(BM_AdvectPortable, true)->Name("BM_AdvectColorPortable");
