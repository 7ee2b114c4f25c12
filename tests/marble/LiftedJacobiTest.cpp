// The pressure's sweeps on lifted rows: the order change is lossless both ways, and a solve on
// lifted planes ends bit for bit as the usual SIMD solve on the same fields.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "marble/fluid/FluidPasses.h"
#include "marble/fluid/FluidSolver.h"
#include "marble/fluid/LiftedJacobi.h"

namespace {

using StableFluids::LiftedJacobi;

std::vector<float> Field(int n, float phase) {
  std::vector<float> v(size_t(n) * size_t(n));
  for (size_t k = 0; k < v.size(); ++k) v[k] = std::sin(float(k) * 0.37f + phase) + 0.01f * float(k % size_t(n));
  return v;
}

std::vector<float> Lifted(int n, const std::vector<float>& plane, float scale = 1.0f) {
  std::vector<float> out(plane.size(), -1.0f);
  LiftedJacobi::Lift(n, plane.data(), out.data(), 0, n, scale);
  return out;
}

std::vector<float> Lowered(int n, const std::vector<float>& plane) {
  std::vector<float> out(plane.size(), -1.0f);
  LiftedJacobi::Lower(n, plane.data(), out.data(), 0, n);
  return out;
}

void ExpectSameBits(const std::vector<float>& a, const std::vector<float>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t k = 0; k < a.size(); ++k)
    ASSERT_EQ(std::memcmp(&a[k], &b[k], sizeof(float)), 0) << "cell " << k << ": " << a[k] << " vs " << b[k];
}

// Grids with whole blocks of 8 x 8 (64, 256) and without (16, 24, 40).
TEST(LiftedJacobi, LiftingPutsNeighboursInLanesAndLoweringUndoesIt) {
  for (int n : {16, 24, 40, 64, 256}) {
    SCOPED_TRACE(n);
    const int m = n / 8;
    const std::vector<float> plane = Field(n, 0.5f);
    const std::vector<float> lifted = Lifted(n, plane);
    for (int j : {0, n / 2, n - 1})
      for (int i = 0; i < n; ++i) ASSERT_EQ(lifted[j * n + (i % m) * 8 + i / m], plane[j * n + i]) << j << ", " << i;
    ExpectSameBits(Lowered(n, lifted), plane);
  }
  EXPECT_TRUE(LiftedJacobi::Supports(256));
  EXPECT_FALSE(LiftedJacobi::Supports(8));
  EXPECT_FALSE(LiftedJacobi::Supports(33));
}

// Odd and even counts, counts shorter and longer than a wave, a start field apart from x or x
// itself, the pressure's and the diffusion's coefficients, and a stop that really comes early:
// the wave must leave both buffers exactly as sweeping the whole grid once per sweep does (a
// one-sweep solve is one whole-grid sweep), and agree with the usual solve up to rounding.
TEST(LiftedJacobi, SweepsEndLikeOneSweepAfterTheOtherAndLikeTheUsualSolve) {
  struct Case {
    int n, sweeps;
    float alpha, beta;
    bool startAtX, stop;
  };
  const float settle = 91500.0f;
  const Case cases[] = {{16, 1, -0.25f, 4.0f, true, false},          {24, 3, -0.04f, 4.0f, false, true},
                        {40, 17, 900.0f, 904.0f, false, false},       {64, 40, -1.0f / 4096, 4.0f, true, true},
                        {256, 40, -1.0f / 65536, 4.0f, true, false},  {256, 40, settle, settle + 4, false, true},
                        {64, 9, 2.0f, 6.0f, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "n " << c.n << ", sweeps " << c.sweeps << ", alpha " << c.alpha);
    const int n = c.n;
    const std::vector<float> b = Field(n, 1.3f), start = Field(n, 2.1f);
    std::vector<float> x = Field(n, 0.2f), scratch(b.size(), 7.0f);
    const std::vector<float> scaledB = Lifted(n, b, LiftedJacobi::RhsScale(c.alpha, c.beta));
    const std::vector<float> liftedStart = Lifted(n, c.startAtX ? x : start);
    std::vector<float> liftedX = Lifted(n, x), liftedScratch(b.size(), 7.0f);
    // Sweep after sweep, each a solve of one sweep from the last one's result into the other buffer.
    std::vector<float> oneX = liftedX, oneScratch = liftedScratch, unused(b.size());
    for (int s = 0; s < c.sweeps; ++s) {
      const float* in = s == 0 ? liftedStart.data() : s % 2 == 0 ? oneX.data() : oneScratch.data();
      float* out = s % 2 == 0 ? oneScratch.data() : oneX.data();
      LiftedJacobi::Sweeps(n, in, unused.data(), out, scaledB.data(), c.beta, 1, false);
    }
    const float* x0 = c.startAtX ? liftedX.data() : liftedStart.data();
    const int run = LiftedJacobi::Sweeps(n, x0, liftedX.data(), liftedScratch.data(), scaledB.data(), c.beta, c.sweeps,
                                         c.stop);
    EXPECT_GE(run, std::min(c.sweeps, 2));
    EXPECT_LE(run, c.sweeps);
    ExpectSameBits(liftedX, oneX);
    ExpectSameBits(liftedScratch, oneScratch);

    StableFluids::PassFrame f;
    f.n = n;
    StableFluids::FastPasses::JacobiSweeps(f, c.startAtX ? x.data() : start.data(), x.data(), scratch.data(), b.data(),
                                           c.alpha, c.beta, c.sweeps, c.stop);
    const std::vector<float> lowered = Lowered(n, liftedX);
    for (size_t k = 0; k < x.size(); ++k) ASSERT_NEAR(lowered[k], x[k], 1e-5f * (1.0f + std::abs(x[k]))) << "cell " << k;
  }
}

}  // namespace

namespace {

// The pressure carried from frame to frame lives in lifted rows while the SIMD passes run, and in
// the usual order while the reference passes do: a solver switching between them must hand it
// over each time, or the frames after a switch start from a stale pressure.
TEST(LiftedJacobi, SwitchingPassesHandsThePressureOver) {
  constexpr int kN = 64;
  constexpr float kDt = 1.0f / 60.0f;
  auto prepare = [](StableFluids::FluidSolver& s) {
    s.Allocate(kN, 1.0f / kN);
    std::vector<glm::vec2> velocity(kN * kN);
    for (int j = 0; j < kN; ++j)
      for (int i = 0; i < kN; ++i) {
        const glm::vec2 p = (glm::vec2(i, j) + 0.5f) / float(kN) - 0.5f;
        velocity[j * kN + i] = glm::vec2(p.x - p.y, p.x + p.y) * std::exp(-glm::dot(p, p) * 12.0f);
      }
    s.SetVelocity(velocity);
  };
  auto frame = [](int k) {
    StableFluids::FluidStepInput in;
    in.deltaTime = kDt;
    in.forceOrigin = glm::vec2(std::cos(k * 0.3f), std::sin(k * 0.3f)) * 0.2f;
    in.forceExponent = 20000.0f * kDt;
    in.forceVector = glm::vec2(-std::sin(k * 0.3f), std::cos(k * 0.3f)) * 10.0f * kDt;
    return in;
  };
  using StableFluids::FluidBackend;
  StableFluids::FluidSolver switching, reference;
  prepare(switching);
  prepare(reference);
  reference.SetBackend(FluidBackend::Scalar);
  for (int k = 0; k < 24; ++k) {
    switching.SetBackend(k / 6 % 2 == 0 ? FluidBackend::Fast : FluidBackend::Scalar);
    switching.Step(frame(k));
    reference.Step(frame(k));
  }
  float error = 0, speed = 0;
  for (int j = 0; j < kN; ++j)
    for (int i = 0; i < kN; ++i) {
      error = std::max(error, glm::length(switching.VelocityAt(i, j) - reference.VelocityAt(i, j)));
      speed = std::max(speed, glm::length(reference.VelocityAt(i, j)));
    }
  ASSERT_GT(speed, 0.05f);
  EXPECT_LT(error, speed * 1e-4f);
}

}  // namespace
