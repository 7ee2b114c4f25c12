// The water's fluid: colour kept by advection in the closed bowl, projection removing
// divergence, no flow beyond the bowl's wall, and the SIMD and threaded passes agreeing with the
// plain reference passes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/WorkerPool.h"
#include "marble/FluidPasses.h"
#include "marble/FluidSolver.h"

namespace {

using StableFluids::FluidBackend;
using StableFluids::FluidSolver;
using StableFluids::FluidStepInput;

constexpr int kN = 64;
constexpr float kDt = 1.0f / 60.0f;

glm::vec2 Centre(int i, int j) { return (glm::vec2(i, j) + 0.5f) / float(kN) - 0.5f; }

// A blob of red paint off centre on clear water, with a swirl that is zero at the wall.
void Prepare(FluidSolver& s, FluidBackend backend) {
  s.Allocate(kN, 1.0f / kN);
  s.SetBackend(backend);
  std::vector<eng::Color> colors(kN * kN);
  std::vector<glm::vec2> velocity(kN * kN);
  for (int j = 0; j < kN; ++j)
    for (int i = 0; i < kN; ++i) {
      const glm::vec2 p = Centre(i, j);
      const float blob = std::exp(-glm::dot(p - glm::vec2(0.15f, 0), p - glm::vec2(0.15f, 0)) * 80.0f);
      colors[j * kN + i] = eng::Color(blob, 0.2f, 0.5f, 0.2f + 0.8f * blob);
      velocity[j * kN + i] = glm::vec2(-p.y, p.x) * 2.0f * std::exp(-glm::dot(p, p) * 12.0f);
    }
  s.SetColors(colors);
  s.SetVelocity(velocity);
}

FluidStepInput Frame(int k, bool stirring) {
  FluidStepInput in;
  in.time = float(k) * kDt;
  in.deltaTime = kDt;
  const float a = float(k) * 0.2f;
  in.forceOrigin = glm::vec2(std::cos(a), std::sin(a)) * 0.2f;
  const float b = float(k - 1) * 0.2f;
  in.forceExponent = 20000.0f * kDt;
  if (stirring) in.forceVector = (in.forceOrigin - glm::vec2(std::cos(b), std::sin(b)) * 0.2f) * 1600.0f * kDt;
  return in;
}

double RedMass(const FluidSolver& s) {
  double sum = 0;
  for (int j = 0; j < kN; ++j)
    for (int i = 0; i < kN; ++i) sum += s.ColorAt(i, j).r;
  return sum;
}

TEST(FluidSolver, AdvectionInTheClosedBowlKeepsThePaint) {
  for (FluidBackend backend : {FluidBackend::Scalar, FluidBackend::Fast}) {
    FluidSolver s;
    Prepare(s, backend);
    const double before = RedMass(s);
    const eng::Color startAtBlob = s.ColorAt(int(0.65f * kN), kN / 2);
    for (int k = 0; k < 60; ++k) s.Step(Frame(k, false));
    EXPECT_NEAR(RedMass(s), before, before * 0.05);
    // The swirl has carried the blob away from where it started.
    EXPECT_LT(s.ColorAt(int(0.65f * kN), kN / 2).r, startAtBlob.r * 0.8f);
  }
}

TEST(FluidSolver, ProjectionLeavesTheVelocityNearlyDivergenceFree) {
  FluidSolver s;
  s.Allocate(kN, 1.0f / kN);
  // A source in the middle: flow straight outward, strongly divergent.
  std::vector<glm::vec2> velocity(kN * kN);
  for (int j = 0; j < kN; ++j)
    for (int i = 0; i < kN; ++i) velocity[j * kN + i] = Centre(i, j) * std::exp(-glm::dot(Centre(i, j), Centre(i, j)) * 30.0f);
  s.SetVelocity(velocity);
  auto maxDivergence = [&] {
    float m = 0;
    // Inside the water, away from the bowl's round wall.
    for (int j = 0; j < kN; ++j)
      for (int i = 0; i < kN; ++i)
        if (glm::length(Centre(i, j)) < 0.4f) m = std::max(m, std::abs(s.Divergence(i, j)));
    return m;
  };
  const float before = maxDivergence();
  ASSERT_GT(before, 1.0f);
  s.Step(Frame(0, false));
  const float first = maxDivergence();
  EXPECT_LT(first, before * 0.7f);
  for (int k = 1; k < 30; ++k) s.Step(Frame(k, false));
  EXPECT_LT(maxDivergence(), before * 0.05f);
}

TEST(FluidSolver, FastAndThreadedPassesMatchTheReference) {
  FluidSolver reference, fast, threaded;
  Prepare(reference, FluidBackend::Scalar);
  Prepare(fast, FluidBackend::Fast);
  Prepare(threaded, FluidBackend::Fast);
  eng::WorkerPool pool(4);
  threaded.SetPool(&pool);
  for (int k = 1; k <= 30; ++k) {
    const FluidStepInput in = Frame(k, k < 20);
    reference.Step(in);
    fast.Step(in);
    threaded.Step(in);
  }
  float colorError = 0, velocityError = 0, speed = 0;
  for (int j = 0; j < kN; ++j)
    for (int i = 0; i < kN; ++i) {
      colorError = std::max(colorError, glm::length(reference.ColorAt(i, j) - fast.ColorAt(i, j)));
      colorError = std::max(colorError, glm::length(reference.ColorAt(i, j) - threaded.ColorAt(i, j)));
      velocityError = std::max(velocityError, glm::length(reference.VelocityAt(i, j) - fast.VelocityAt(i, j)));
      velocityError = std::max(velocityError, glm::length(reference.VelocityAt(i, j) - threaded.VelocityAt(i, j)));
      speed = std::max(speed, glm::length(reference.VelocityAt(i, j)));
    }
  ASSERT_GT(speed, 0.05f);  // the needle really stirred
  EXPECT_LT(colorError, 1e-3f);
  EXPECT_LT(velocityError, speed * 1e-4f);
}

TEST(FluidSolver, NoWaterMovesBeyondTheBowlsRoundWall) {
  FluidSolver s;
  Prepare(s, FluidBackend::Fast);
  for (int k = 1; k <= 10; ++k) s.Step(Frame(k, true));
  float outside = 0, inside = 0;
  for (int j = 0; j < kN; ++j)
    for (int i = 0; i < kN; ++i) {
      const float r = glm::length(Centre(i, j)), v = glm::length(s.VelocityAt(i, j));
      if (r > 0.5f + 1.0f / kN) outside = std::max(outside, v);
      if (r < 0.45f) inside = std::max(inside, v);
    }
  EXPECT_GT(inside, 0.05f);
  EXPECT_EQ(outside, 0.0f);
}

TEST(FluidSolver, FrameWithoutTimeChangesNothing) {
  FluidSolver s;
  Prepare(s, FluidBackend::Fast);
  const eng::Color before = s.ColorAt(40, 30);
  FluidStepInput in = Frame(3, true);
  in.deltaTime = 0;
  s.Step(in);
  EXPECT_EQ(s.ColorAt(40, 30), before);
  EXPECT_FALSE(std::isnan(s.VelocityAt(40, 30).x));
}

// The sweeps run as a wave through the rows must leave both buffers exactly as sweeping the whole
// grid once per sweep does, for grids shorter than the wave, odd counts and the pressure's and
// diffusion's coefficients.
TEST(FluidSolver, JacobiWaveMatchesSweepAfterSweepExactly) {
  struct Case {
    int n, sweeps;
    float alpha, beta;
  };
  const Case cases[] = {{2, 1, -0.25f, 4.0f}, {5, 3, -0.04f, 4.0f}, {17, 40, 900.0f, 904.0f}, {64, 13, -0.001f, 4.0f},
                        {33, 9, 2.0f, 6.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "n " << c.n << ", sweeps " << c.sweeps);
    StableFluids::PassFrame f;
    f.n = c.n;
    const size_t cells = size_t(c.n) * size_t(c.n);
    std::vector<float> x(cells), scratch(cells, 7.0f), b(cells);
    for (size_t k = 0; k < cells; ++k) {
      x[k] = std::sin(float(k) * 0.37f);
      b[k] = std::cos(float(k) * 0.11f) * 3.0f;
    }
    std::vector<float> refX = x, refScratch = scratch;
    for (int s = 0; s < c.sweeps; ++s) {
      if (s % 2 == 0)
        StableFluids::FastPasses::Jacobi(f, refX.data(), b.data(), refScratch.data(), c.alpha, c.beta, 0, c.n);
      else
        StableFluids::FastPasses::Jacobi(f, refScratch.data(), b.data(), refX.data(), c.alpha, c.beta, 0, c.n);
    }
    StableFluids::FastPasses::JacobiSweeps(f, x.data(), scratch.data(), b.data(), c.alpha, c.beta, c.sweeps);
    for (size_t k = 0; k < cells; ++k) {
      ASSERT_EQ(x[k], refX[k]) << "cell " << k;
      ASSERT_EQ(scratch[k], refScratch[k]) << "cell " << k;
    }
  }
}

TEST(WorkerPool, EveryIndexRunsOnceForAnySplit) {
  for (int threads : {1, 3, 8})
    for (int count : {1, 2, 7, 256}) {
      eng::WorkerPool pool(threads);
      std::vector<int> hits(count, 0);
      for (int round = 0; round < 50; ++round)
        pool.ParallelFor(count, [&](int a, int b) {
          for (int i = a; i < b; ++i) ++hits[i];
        });
      for (int i = 0; i < count; ++i) ASSERT_EQ(hits[i], 50) << threads << " threads, " << count << " items";
    }
}

}  // namespace
