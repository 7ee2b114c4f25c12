// The water's fluid: colour kept by advection in the closed bowl, projection removing
// divergence, no flow beyond the bowl's wall, and the SIMD and threaded passes agreeing with the
// plain reference passes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/WorkerPool.h"
#include "marble/fluid/FluidPasses.h"
#include "marble/fluid/FluidSolver.h"
#include "marble/fluid/SimdPath.h"
#include "tests/marble/SimdPaths.h"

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

// The game's own grid: 256 cells across, the cell size of a portrait phone screen, the poured
// rings and the needle's force with the game's settings, through the plain reference and through
// each processor build of the SIMD passes. They may differ by float rounding only, which a stirred
// flow carries along but must not grow into a different pattern. The paint's crisp edges carry a
// rounding further than a blurring step would (a vein's edge a hair to one side changes the cells
// it crosses): on average the colours agree to a few millionths, and no cell is off by a step of
// the surface texture's 8 bits (a different pattern would be off by tenths in many).
TEST(FluidSolver, GameGridMatchesTheReferenceOnEveryProcessorBuild) {
  constexpr int n = 256;
  const float cell = 1.0f / 456.0f;  // Fluid::ResolutionY(256, 540, 960)
  auto prepare = [&](FluidSolver& s, FluidBackend backend) {
    s.Allocate(n, cell);
    s.SetBackend(backend);
    std::vector<eng::Color> rings(size_t(n) * n);
    const eng::Color paint[3] = {{0.95f, 0.45f, 0.6f, 1}, {1, 1, 1, 1}, {0.55f, 0.4f, 0.8f, 1}};
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) {
        const float u = float(i) / n * 2 - 1, v = float(j) / n * 2 - 1;
        const int ring = int(std::min(u * u + v * v, 1.0f) * 48.0f);
        rings[size_t(j) * n + i] = ring < 30 ? paint[ring % 3] : eng::Color(0.85f, 0.92f, 0.97f, 0.0f);
      }
    s.SetColors(rings);
  };
  auto stir = [&](FluidSolver& s) {
    for (int k = 1; k <= 48; ++k) {
      FluidStepInput in;
      in.time = float(k) * kDt;
      in.deltaTime = kDt;
      const float a = float(k) * 0.13f, b = float(k - 1) * 0.13f;
      in.forceOrigin = glm::vec2(std::cos(a), std::sin(a * 1.7f)) * 0.25f;
      in.forceExponent = 20000.0f * kDt;
      if (k <= 36) in.forceVector = (in.forceOrigin - glm::vec2(std::cos(b), std::sin(b * 1.7f)) * 0.25f) * 1600.0f * kDt;
      s.Step(in);
    }
  };
  FluidSolver reference;
  prepare(reference, FluidBackend::Scalar);
  stir(reference);
  for (StableFluids::SimdPath path : fluidtest::AvailableSimdPaths()) {
    SCOPED_TRACE(StableFluids::SimdPathName(path));
    fluidtest::ScopedSimdPath use(path);
    FluidSolver fast;
    prepare(fast, FluidBackend::Fast);
    stir(fast);
    float colorError = 0, velocityError = 0, speed = 0, moved = 0;
    double meanColorError = 0;
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) {
        colorError = std::max(colorError, glm::length(reference.ColorAt(i, j) - fast.ColorAt(i, j)));
        meanColorError += glm::length(reference.ColorAt(i, j) - fast.ColorAt(i, j)) / double(n * n);
        velocityError = std::max(velocityError, glm::length(reference.VelocityAt(i, j) - fast.VelocityAt(i, j)));
        speed = std::max(speed, glm::length(reference.VelocityAt(i, j)));
      }
    FluidSolver still;
    prepare(still, FluidBackend::Scalar);
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i) moved = std::max(moved, glm::length(still.ColorAt(i, j) - reference.ColorAt(i, j)));
    ASSERT_GT(speed, 0.05f);  // the needle really stirred
    ASSERT_GT(moved, 0.5f);   // and carried whole colours to other cells
    EXPECT_LT(meanColorError, 2e-5);
    EXPECT_LT(colorError, 1.0f / 255.0f);
    EXPECT_LT(velocityError, speed * 1e-4f);
  }
}

// The needle stirring the game's grid as in the game: after each projection the flow keeps
// almost none of the divergence that squeezes paint together or apart. Forty Jacobi sweeps alone
// left about half as much divergence as curl, and the paint visibly swelled.
TEST(FluidSolver, ProjectionOfTheStirredGameGridLeavesLittleDivergence) {
  for (FluidBackend backend : {FluidBackend::Fast, FluidBackend::Scalar}) {
    SCOPED_TRACE(backend == FluidBackend::Fast ? "SIMD passes" : "reference passes");
    FluidSolver s;
    s.Allocate(256, 1.0f / 456.0f);
    s.SetBackend(backend);
    glm::vec2 previous{0.2f, 0.0f};
    double worst = 0;
    const int frames = backend == FluidBackend::Fast ? 150 : 40;
    for (int k = 1; k <= frames; ++k) {
      FluidStepInput in;
      in.time = float(k) * kDt;
      in.deltaTime = kDt;
      in.forceOrigin = glm::vec2(std::cos(in.time * 4.2f) * 0.2f, std::sin(in.time * 6.3f) * 0.15f);
      in.forceExponent = 20000.0f * kDt;
      in.forceVector = (in.forceOrigin - previous) * 1600.0f * kDt;
      previous = in.forceOrigin;
      s.Step(in);
      if (k >= 20 && k % 10 == 0) worst = std::max(worst, s.DivergenceToCurl());
    }
    float speed = 0;
    for (int j = 0; j < 256; ++j)
      for (int i = 0; i < 256; ++i) speed = std::max(speed, glm::length(s.VelocityAt(i, j)));
    EXPECT_GT(speed, 0.1f) << "the needle stirred nothing";
    EXPECT_LT(worst, 0.05);
  }
}

// The coarse-grid passes of the pressure: the SIMD builds give the reference's bits on grids
// with and without whole vectors, and the passes mean what they say: the restricted residual of
// an exact solution is zero, a residual of b alone is b's 2 x 2 means, and the correction added
// is the coarse field interpolated (a constant exactly, a ramp exactly away from the edges).
TEST(FluidSolver, CoarseGridPassesMatchTheReferenceAndInterpolate) {
  using StableFluids::FastPasses;
  using StableFluids::ScalarPasses;
  for (StableFluids::SimdPath path : fluidtest::AvailableSimdPaths())
    for (int n : {2, 6, 16, 18, 34, 64, 256}) {
      fluidtest::ScopedSimdPath use(path);
      SCOPED_TRACE(testing::Message() << StableFluids::SimdPathName(path) << ", n " << n);
      const int m = n / 2;
      std::vector<float> p(size_t(n) * n), b(p.size()), coarse(size_t(m) * m);
      for (size_t k = 0; k < p.size(); ++k) {
        p[k] = std::sin(float(k) * 0.37f);
        b[k] = std::cos(float(k) * 0.11f) * 3.0f;
      }
      for (size_t k = 0; k < coarse.size(); ++k) coarse[k] = std::sin(float(k) * 0.53f) + 0.2f;
      std::vector<float> fastR(coarse.size()), refR(coarse.size());
      FastPasses::RestrictResidual(n, p.data(), b.data(), 900.0f, fastR.data());
      ScalarPasses::RestrictResidual(n, p.data(), b.data(), 900.0f, refR.data());
      for (size_t k = 0; k < refR.size(); ++k) ASSERT_EQ(std::memcmp(&fastR[k], &refR[k], 4), 0) << "coarse cell " << k;
      std::vector<float> fastP = p, refP = p;
      FastPasses::ProlongAdd(n, coarse.data(), fastP.data());
      ScalarPasses::ProlongAdd(n, coarse.data(), refP.data());
      for (size_t k = 0; k < refP.size(); ++k) ASSERT_EQ(std::memcmp(&fastP[k], &refP[k], 4), 0) << "cell " << k;

      // p = 0: the residual is b.
      std::vector<float> zero(p.size(), 0.0f);
      FastPasses::RestrictResidual(n, zero.data(), b.data(), 900.0f, fastR.data());
      for (int J = 0; J < m; ++J)
        for (int I = 0; I < m; ++I) {
          const float mean = (b[2 * J * n + 2 * I] + b[2 * J * n + 2 * I + 1] + b[(2 * J + 1) * n + 2 * I] +
                              b[(2 * J + 1) * n + 2 * I + 1]) / 4.0f;
          ASSERT_NEAR(fastR[size_t(J * m + I)], mean, 1e-5f);
        }
      // A solved grid: b is p's Laplacian (edges clamped), so nothing is left.
      std::vector<float> lap(p.size());
      auto at = [&](int i, int j) { return p[size_t(std::clamp(j, 0, n - 1) * n + std::clamp(i, 0, n - 1))]; };
      for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
          lap[size_t(j * n + i)] = (at(i - 1, j) + at(i + 1, j) + at(i, j - 1) + at(i, j + 1) - 4.0f * at(i, j)) * 900.0f;
      FastPasses::RestrictResidual(n, p.data(), lap.data(), 900.0f, fastR.data());
      for (float r : fastR) ASSERT_NEAR(r, 0.0f, 1e-3f);

      // A constant and a ramp along x, interpolated onto the fine cells' centres.
      std::vector<float> ramp(coarse.size());
      for (int J = 0; J < m; ++J)
        for (int I = 0; I < m; ++I) ramp[size_t(J * m + I)] = 0.5f + float(I);
      std::vector<float> added(p.size(), 1.0f);
      FastPasses::ProlongAdd(n, ramp.data(), added.data());
      for (int j = 0; j < n; ++j)
        for (int i = 1; i < n - 1; ++i)  // fine centre i lies at coarse coordinate (i - 0.5) / 2
          ASSERT_NEAR(added[size_t(j * n + i)], 1.0f + 0.5f + (float(i) - 0.5f) / 2.0f, 1e-5f) << i << ", " << j;
      std::fill(ramp.begin(), ramp.end(), 0.25f);
      std::fill(added.begin(), added.end(), 0.0f);
      FastPasses::ProlongAdd(n, ramp.data(), added.data());
      for (float v : added) ASSERT_EQ(v, 0.25f);
    }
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
// grid once per sweep does, for grids shorter than the wave, odd counts, a start field apart from
// x, and the pressure's and diffusion's coefficients; stopping at the fixed point must end the
// same, and must really stop early where the diffusion settles.
TEST(FluidSolver, JacobiWaveMatchesSweepAfterSweepExactly) {
  struct Case {
    int n, sweeps;
    float alpha, beta;
    bool startFromRhs;  // the diffusion's way: the right-hand side is also the start field
    bool stop;
    int mostSweepsRun;
    bool bowl = false;  // the right-hand side is zero outside the round water, like the velocity
  };
  const float settle = 91500.0f;  // the diffusion's alpha at 60 frames a second
  const Case cases[] = {{2, 1, -0.25f, 4.0f, false, false, 1},        {5, 3, -0.04f, 4.0f, false, true, 3},
                        {17, 40, 900.0f, 904.0f, false, true, 40},    {64, 13, -0.001f, 4.0f, false, true, 13},
                        {33, 9, 2.0f, 6.0f, true, true, 9},           {256, 40, -1.0f / 65536, 4.0f, false, true, 40},
                        {256, 40, settle, settle + 4, true, true, 12}, {256, 40, settle, settle + 4, true, false, 40},
                        {10, 40, settle, settle + 4, false, true, 12}, {9, 7, -0.04f, 4.0f, true, false, 7},
                        // Settling fronts creeping into the wall (through the denormals, which
                        // are not flushed here): rows whose length is and is not a whole number
                        // of vectors, a stop within the sweeps and at their end.
                        {256, 40, settle, settle + 4, true, true, 18, true},
                        {100, 40, settle, settle + 4, true, true, 18, true},
                        {41, 40, settle, settle + 4, true, true, 18, true},
                        {100, 6, settle, settle + 4, true, true, 6, true},
                        // The widest row tracked in parts, and one cell more (whole sweeps).
                        {258, 40, settle, settle + 4, true, true, 18, true},
                        {259, 40, settle, settle + 4, true, true, 24, true},
                        {130, 40, 30.0f, 34.0f, true, true, 40, true}};
  for (StableFluids::SimdPath path : fluidtest::AvailableSimdPaths())
  for (const Case& c : cases) {
    fluidtest::ScopedSimdPath use(path);
    SCOPED_TRACE(testing::Message() << StableFluids::SimdPathName(path) << ", n " << c.n << ", sweeps " << c.sweeps
                                    << ", alpha " << c.alpha);
    StableFluids::PassFrame f;
    f.n = c.n;
    const size_t cells = size_t(c.n) * size_t(c.n);
    std::vector<float> x(cells), scratch(cells, 7.0f), b(cells);
    for (size_t k = 0; k < cells; ++k) {
      x[k] = std::sin(float(k) * 0.37f);
      b[k] = std::cos(float(k) * 0.11f) * 3.0f + 0.1f * std::sin(float(k % size_t(c.n)) * 0.21f);
    }
    if (c.bowl)
      for (int j = 0; j < c.n; ++j) {
        int first, last;
        StableFluids::WaterSpan(c.n, j, first, last);
        for (int i = 0; i < c.n; ++i)
          if (i < first || i > last) b[size_t(j * c.n + i)] = 0.0f;
      }
    const std::vector<float> start = c.startFromRhs ? b : x;
    std::vector<float> refX = x, refScratch = scratch;
    for (int s = 0; s < c.sweeps; ++s) {
      const float* in = s == 0 ? start.data() : s % 2 == 0 ? refX.data() : refScratch.data();
      float* out = s % 2 == 0 ? refScratch.data() : refX.data();
      StableFluids::FastPasses::Jacobi(f, in, b.data(), out, c.alpha, c.beta, 0, c.n);
    }
    const float* x0 = c.startFromRhs ? b.data() : x.data();
    const int run = StableFluids::FastPasses::JacobiSweeps(f, x0, x.data(), scratch.data(), b.data(), c.alpha, c.beta,
                                                           c.sweeps, c.stop);
    EXPECT_LE(run, c.mostSweepsRun);
    EXPECT_GE(run, std::min(c.sweeps, 2));
    for (size_t k = 0; k < cells; ++k) {
      ASSERT_EQ(std::memcmp(&x[k], &refX[k], sizeof(float)), 0) << "cell " << k << ": " << x[k] << " vs " << refX[k];
      ASSERT_EQ(std::memcmp(&scratch[k], &refScratch[k], sizeof(float)), 0) << "cell " << k;
    }
  }
}

// Stopping the diffusion at its fixed point changes nothing a frame computes: a stirred frame
// sequence ends bit for bit as it does with every sweep run.
TEST(FluidSolver, StoppingAtTheFixedPointEndsLikeEverySweep) {
  FluidSolver stopping, everySweep;
  Prepare(stopping, FluidBackend::Fast);
  Prepare(everySweep, FluidBackend::Fast);
  everySweep.SetStopAtFixedPoint(false);
  for (int k = 0; k < 30; ++k) {
    const FluidStepInput in = Frame(k, k < 20);
    stopping.Step(in);
    everySweep.Step(in);
  }
  const int n = stopping.resolution();
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      ASSERT_EQ(stopping.VelocityAt(i, j), everySweep.VelocityAt(i, j)) << i << ", " << j;
      ASSERT_EQ(stopping.ColorAt(i, j), everySweep.ColorAt(i, j)) << i << ", " << j;
    }
}

// The surface texture's bytes: clamped, rounded to nearest, NaN and infinities safe, for runs
// that are and are not whole vectors.
TEST(FluidSolver, ColorBytesClampAndRoundLikeTheTexture) {
  const float nan = std::nanf("");
  const float values[] = {0.0f, 1.0f, -0.5f, 2.0f, 0.5f, 0.25f, 1.0f / 255.0f, 0.5f / 255.0f, 0.49f / 255.0f,
                          254.5f / 255.0f, nan, INFINITY, -INFINITY, 0.999f, 1e-30f, -0.0f, 0.7f};
  const unsigned char expected[] = {0, 255, 0, 255, 128, 64, 1, 1, 0, 255, 0, 255, 0, 255, 0, 0, 179};
  const long count = long(std::size(values));
  for (long length : {count, 8L, 3L}) {
    std::vector<unsigned char> out(size_t(length), 77);
    StableFluids::FastPasses::ColorBytes(values, out.data(), length);
    for (long k = 0; k < length; ++k) EXPECT_EQ(int(out[size_t(k)]), int(expected[k])) << "value " << values[k];
  }
}

}  // namespace
