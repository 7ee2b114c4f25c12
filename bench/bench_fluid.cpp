// The water surface's fluid at the game's resolution (256 x 256): one whole frame (advection,
// 40 diffusion sweeps, force, divergence, the pressure's sweeps and coarse-grid correction,
// projection, colour advection and its error correction) with the needle circling in the water.
// Reported: the SIMD passes on one core, on pools of 2 and 4 threads and on every core, the same
// on one core with every diffusion sweep run (no stop where the solve has come to rest; the
// results are the same bits),
// the plain reference passes, the reference-to-SIMD ratio measured side by side, the divergence
// the projection leaves, and the game's stirring frame (the simulation plus the copy of the
// colours into the surface texture).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/WorkerPool.h"
#include "marble/Fluid.h"
#include "marble/fluid/FluidSolver.h"
#include "marble/MarblePaintingController.h"

namespace {

constexpr int kResolution = 256;
constexpr float kFrame = 1.0f / 60.0f;

using StableFluids::FluidBackend;
using StableFluids::FluidSolver;
using StableFluids::FluidStepInput;

// Rings of paint as poured, already swirling a little, so every pass has real work.
void Prepare(FluidSolver& s) {
  s.Allocate(kResolution, 1.0f / kResolution);
  std::vector<eng::Color> colors(size_t(kResolution) * kResolution);
  std::vector<glm::vec2> velocity(colors.size());
  for (int j = 0; j < kResolution; ++j)
    for (int i = 0; i < kResolution; ++i) {
      const glm::vec2 p = (glm::vec2(i, j) + 0.5f) / float(kResolution) - 0.5f;
      const float r2 = glm::dot(p, p) * 4.0f;
      const int ring = int(r2 * 40.0f) % 4;
      colors[j * kResolution + i] = ring == 0 ? eng::Color(0.9f, 0.2f, 0.4f, 1) : ring == 2 ? eng::Color(0.2f, 0.4f, 0.9f, 1) : eng::Color(0.8f, 0.9f, 1.0f, 0.2f);
      velocity[j * kResolution + i] = glm::vec2(-p.y, p.x) * 0.3f * std::exp(-r2 * 2.0f);
    }
  s.SetColors(colors);
  s.SetVelocity(velocity);
}

struct Needle {
  float time = 0;
  glm::vec2 previous{0.25f, 0.0f};
  FluidStepInput Next() {
    time += kFrame;
    FluidStepInput in;
    in.time = time;
    in.deltaTime = kFrame;
    in.forceOrigin = glm::vec2(std::cos(time * 3.0f), std::sin(time * 3.0f)) * 0.25f;
    in.forceExponent = 20000.0f * kFrame;
    in.forceVector = (in.forceOrigin - previous) * 1600.0f * kFrame;
    previous = in.forceOrigin;
    return in;
  }
};

void RunFrames(benchmark::State& state, FluidBackend backend, int threads, bool stopAtFixedPoint = true) {
  std::unique_ptr<eng::WorkerPool> pool;
  if (threads != 1) pool = std::make_unique<eng::WorkerPool>(threads);
  FluidSolver solver;
  Prepare(solver);
  solver.SetBackend(backend);
  solver.SetPool(pool.get());
  solver.SetStopAtFixedPoint(stopAtFixedPoint);
  Needle needle;
  for (auto _ : state) {
    solver.Step(needle.Next());
    benchmark::DoNotOptimize(solver.colorData().data());
  }
  state.counters["threads"] = pool ? pool->threadCount() : 1;
}

void BM_FluidFrameScalarBaseline(benchmark::State& state) { RunFrames(state, FluidBackend::Scalar, 1); }
void BM_FluidFrameOneCore(benchmark::State& state) { RunFrames(state, FluidBackend::Fast, 1); }
void BM_FluidFrameAllCores(benchmark::State& state) { RunFrames(state, FluidBackend::Fast, 0); }
// A pool of this many threads, the caller included, as the game once used (four).
void BM_FluidFrameThreads(benchmark::State& state) { RunFrames(state, FluidBackend::Fast, int(state.range(0))); }
void BM_FluidFrameOneCoreEverySweep(benchmark::State& state) { RunFrames(state, FluidBackend::Fast, 1, false); }

// How well the projection does its job while the needle circles: after the timed frames, the
// flow's root-mean-square divergence over its root-mean-square curl in the water (0 would be a
// flow that moves paint around without squeezing it anywhere).
void BM_FluidDivergenceToCurl(benchmark::State& state) {
  FluidSolver solver;
  Prepare(solver);
  Needle needle;
  double worst = 0;
  int frames = 0;
  for (auto _ : state) {
    solver.Step(needle.Next());
    if (++frames % 10 == 0) {
      state.PauseTiming();
      worst = std::max(worst, solver.DivergenceToCurl());
      state.ResumeTiming();
    }
  }
  state.counters["div_to_curl_last"] = solver.DivergenceToCurl();
  state.counters["div_to_curl_worst"] = worst;
}

// Both versions frame by frame on the same input, timed separately; the ratio of their medians.
void BM_FluidScalarToFastRatio(benchmark::State& state) {
  FluidSolver scalar, fast;
  Prepare(scalar);
  Prepare(fast);
  scalar.SetBackend(FluidBackend::Scalar);
  fast.SetBackend(FluidBackend::Fast);
  Needle needle;
  std::vector<double> scalarMs, fastMs;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    const FluidStepInput in = needle.Next();
    const auto t0 = Clock::now();
    scalar.Step(in);
    const auto t1 = Clock::now();
    fast.Step(in);
    const auto t2 = Clock::now();
    scalarMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    fastMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
  }
  auto median = [](std::vector<double>& v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
  };
  const double s = median(scalarMs), f = median(fastMs);
  state.counters["scalar_ms"] = s;
  state.counters["fast_ms"] = f;
  state.counters["ratio"] = f > 0 ? s / f : 0;
}

// The game's stirring frame: the Fluid component (on the calling thread alone), the needle
// circling in the water, and the colours written into the surface texture that the water
// material shows (the renderer then uploads it once).
void BM_StirringFrame(benchmark::State& state) {
  eng::RuntimeSettings settings;
  settings.logToStderr = false;
  eng::Runtime rt(settings);
  rt.input().SetScreenSize(540, 960);
  auto config = std::make_shared<MarblePaintingConfig>();
  config->waterSurfaceTexture = std::make_shared<eng::Texture>(kResolution, kResolution);
  FluidSolver rings;
  Prepare(rings);
  for (int j = 0; j < kResolution; ++j)
    for (int i = 0; i < kResolution; ++i) config->waterSurfaceTexture->SetPixel(i, j, rings.ColorAt(i, j));
  auto* fluid = rt.scene().CreateObject("Fluid")->AddComponent<StableFluids::Fluid>();
  fluid->config = config;
  MarblePaintingController::RequestSimulationStart.Invoke();
  fluid->_isStiring = true;
  Needle needle;
  for (auto _ : state) {
    fluid->_currentPosition = needle.Next().forceOrigin;
    fluid->AdvanceFrame(kFrame);
    benchmark::DoNotOptimize(config->waterSurfaceTexture->data());
  }
}

}  // namespace

BENCHMARK(BM_StirringFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FluidFrameScalarBaseline)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FluidFrameOneCore)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FluidFrameThreads)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FluidFrameAllCores)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FluidFrameOneCoreEverySweep)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FluidDivergenceToCurl)->Unit(benchmark::kMillisecond)->Iterations(180);
BENCHMARK(BM_FluidScalarToFastRatio)->Unit(benchmark::kMillisecond)->Iterations(200);
