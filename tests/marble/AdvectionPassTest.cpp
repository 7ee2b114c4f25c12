// The fast advection passes against the plain reference, pass by pass, on small grids with a
// strong swirl: back-traces that leave the grid on every side, cells at the grid's edge and at the
// bowl's wall, still water, rows that are not a whole number of vectors, and paint that differs
// from texel to texel in every channel so a wrong tap or weight shows. Both builds of the fast
// passes run: the portable one always, the AVX2 one where the processor has it.
//
// Still water (velocity exactly zero) is copied rather than sampled, eight cells at a time; the
// still-water table checks that this gives the reference's very bits wherever nothing moves, and
// that a moving cell among still ones is still sampled.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "marble/fluid/SimdPath.h"
#include "marble/fluid/FluidPasses.h"

namespace {

using StableFluids::SimdPath;
using StableFluids::ConstVelocityPlanes;
using StableFluids::FastPasses;
using StableFluids::PassFrame;
using StableFluids::ScalarPasses;
using StableFluids::VelocityPlanes;

float Noise(uint32_t k) {
  k ^= k >> 16;
  k *= 0x7feb352du;
  k ^= k >> 15;
  k *= 0x846ca68bu;
  k ^= k >> 16;
  return float(k & 0xffffff) / float(0xffffff);
}

struct Case {
  const char* name;
  int n;
  float cells;  // cells moved per unit of speed this frame
  bool bowl;    // the bowl's wall holds no velocity, as after projection
};

struct Field {
  PassFrame frame;
  std::vector<float> ux, uy, color;

  explicit Field(const Case& c) : ux(c.n * c.n), uy(c.n * c.n), color(c.n * c.n * 4) {
    const int n = c.n;
    frame.n = n;
    frame.advectCells = c.cells;
    for (int j = 0; j < n; ++j) {
      int first = 0, last = n - 1;
      if (c.bowl) StableFluids::WaterSpan(n, j, first, last);
      for (int i = 0; i < n; ++i) {
        const int k = j * n + i;
        for (int ch = 0; ch < 4; ++ch) color[k * 4 + ch] = Noise(uint32_t(k * 4 + ch));
        if (i < first || i > last) continue;
        // A swirl around the centre plus a little noise, and an outward push near the edge so
        // back-traces run off the grid on all sides.
        const float px = (float(i) + 0.5f) / float(n) - 0.5f, py = (float(j) + 0.5f) / float(n) - 0.5f;
        ux[k] = -py * 1.5f + px * 0.8f + (Noise(uint32_t(k) + 7777u) - 0.5f) * 0.2f;
        uy[k] = px * 1.5f + py * 0.8f + (Noise(uint32_t(k) + 9999u) - 0.5f) * 0.2f;
        // Still cells inside the water, and cells moving along one axis only.
        if (k % 11 == 3) ux[k] = uy[k] = 0.0f;
        if (k % 13 == 5) ux[k] = 0.0f;
        if (k % 17 == 6) uy[k] = 0.0f;
      }
    }
  }
  ConstVelocityPlanes velocity() const { return {ux.data(), uy.data()}; }
};

const Case kCases[] = {
    {"one vector and a tail", 12, 6.0f, false},
    {"odd grid, bowl", 37, 9.0f, true},
    {"odd grid, open", 37, 4.0f, false},
    {"game-like grid, bowl", 64, 16.0f, true},
    {"slow flow", 64, 0.3f, false},
};

std::vector<SimdPath> Builds() {
  std::vector<SimdPath> builds = {SimdPath::Portable};
  if (StableFluids::SelectSimdPath(SimdPath::Avx2)) builds.push_back(SimdPath::Avx2);
  return builds;
}

class AdvectionPass : public testing::Test {
 protected:
  void TearDown() override {
    // Leave the passes as the processor would pick them for the tests that follow.
    if (!StableFluids::SelectSimdPath(SimdPath::Avx2))
      StableFluids::SelectSimdPath(SimdPath::Portable);
  }
};

TEST_F(AdvectionPass, VelocityMatchesTheReference) {
  for (SimdPath build : Builds()) {
    ASSERT_TRUE(StableFluids::SelectSimdPath(build));
    ASSERT_EQ(StableFluids::ActiveSimdPath(), build);
    for (const Case& c : kCases) {
      SCOPED_TRACE(testing::Message() << c.name << (build == SimdPath::Avx2 ? ", AVX2" : ", portable"));
      const Field field(c);
      const size_t cells = size_t(c.n) * size_t(c.n);
      std::vector<float> rx(cells), ry(cells), fx(cells, -1.0f), fy(cells, -1.0f);
      ScalarPasses::AdvectVelocity(field.frame, field.velocity(), VelocityPlanes{rx.data(), ry.data()}, 0, c.n);
      // In two bands of rows, as the worker threads split it.
      const int split = c.n / 3;
      FastPasses::AdvectVelocity(field.frame, field.velocity(), VelocityPlanes{fx.data(), fy.data()}, 0, split);
      FastPasses::AdvectVelocity(field.frame, field.velocity(), VelocityPlanes{fx.data(), fy.data()}, split, c.n);
      for (size_t k = 0; k < cells; ++k) {
        ASSERT_NEAR(fx[k], rx[k], 1e-5f) << "cell " << k % c.n << ", " << k / c.n;
        ASSERT_NEAR(fy[k], ry[k], 1e-5f) << "cell " << k % c.n << ", " << k / c.n;
      }
    }
  }
}

// The paint's error correction, on paint carried by the reference: the same as the reference to
// rounding, never outside the four texels the paint came from (per channel), and still water
// keeps what the carrying gave it.
TEST_F(AdvectionPass, PaintCorrectionMatchesTheReferenceAndStaysInItsBounds) {
  for (SimdPath build : Builds()) {
    ASSERT_TRUE(StableFluids::SelectSimdPath(build));
    for (const Case& c : kCases) {
      SCOPED_TRACE(testing::Message() << c.name << (build == SimdPath::Avx2 ? ", AVX2" : ", portable"));
      const Field field(c);
      const int n = c.n;
      const size_t cells = size_t(n) * size_t(n);
      std::vector<float> ahead(cells * 4), reference(cells * 4), fast(cells * 4, -1.0f);
      ScalarPasses::AdvectColor(field.frame, field.velocity(), field.color.data(), ahead.data(), 0, n);
      ScalarPasses::CorrectColor(field.frame, field.velocity(), field.color.data(), ahead.data(), reference.data(), 0, n);
      const int split = n / 3;
      FastPasses::CorrectColor(field.frame, field.velocity(), field.color.data(), ahead.data(), fast.data(), 0, split);
      FastPasses::CorrectColor(field.frame, field.velocity(), field.color.data(), ahead.data(), fast.data(), split, n);
      int changed = 0;
      for (size_t cell = 0; cell < cells; ++cell) {
        const int i = int(cell % n), j = int(cell / n);
        const float sx = std::clamp(float(i) - field.ux[cell] * c.cells, 0.0f, float(n - 1));
        const float sy = std::clamp(float(j) - field.uy[cell] * c.cells, 0.0f, float(n - 1));
        const int x0 = std::min(int(sx), n - 2), y0 = std::min(int(sy), n - 2);
        for (int ch = 0; ch < 4; ++ch) {
          const size_t k = cell * 4 + ch;
          ASSERT_NEAR(fast[k], reference[k], 1e-5f) << "cell " << i << ", " << j << " channel " << ch;
          float lo = 2, hi = -1;
          for (int b = 0; b < 2; ++b)
            for (int a = 0; a < 2; ++a) {
              lo = std::min(lo, field.color[((y0 + b) * n + x0 + a) * 4 + ch]);
              hi = std::max(hi, field.color[((y0 + b) * n + x0 + a) * 4 + ch]);
            }
          EXPECT_GE(reference[k], lo - 1e-6f);
          EXPECT_LE(reference[k], hi + 1e-6f);
          if (field.ux[cell] == 0.0f && field.uy[cell] == 0.0f) EXPECT_EQ(fast[k], ahead[k]);
          changed += std::abs(reference[k] - ahead[k]) > 1e-4f;
        }
      }
      EXPECT_GT(changed, int(cells)) << "the correction gave nothing back";
    }
  }
}

TEST_F(AdvectionPass, PaintMatchesTheReferenceAndStillWaterKeepsItsTexel) {
  for (SimdPath build : Builds()) {
    ASSERT_TRUE(StableFluids::SelectSimdPath(build));
    for (const Case& c : kCases) {
      SCOPED_TRACE(testing::Message() << c.name << (build == SimdPath::Avx2 ? ", AVX2" : ", portable"));
      const Field field(c);
      const size_t cells = size_t(c.n) * size_t(c.n);
      std::vector<float> reference(cells * 4), fast(cells * 4, -1.0f);
      ScalarPasses::AdvectColor(field.frame, field.velocity(), field.color.data(), reference.data(), 0, c.n);
      const int split = c.n / 3;
      FastPasses::AdvectColor(field.frame, field.velocity(), field.color.data(), fast.data(), 0, split);
      FastPasses::AdvectColor(field.frame, field.velocity(), field.color.data(), fast.data(), split, c.n);
      for (size_t k = 0; k < cells * 4; ++k) {
        const size_t cell = k / 4;
        const bool still = field.ux[cell] == 0.0f && field.uy[cell] == 0.0f;
        if (still)
          ASSERT_EQ(fast[k], field.color[k]) << "still cell " << cell % c.n << ", " << cell / c.n;
        else
          ASSERT_NEAR(fast[k], reference[k], 1e-5f) << "cell " << cell % c.n << ", " << cell / c.n << " channel " << k % 4;
      }
    }
  }
}

// ---- Still water ---------------------------------------------------------------------------

enum class Stillness {
  Everywhere,        // nothing moves
  BowlWall,          // the wall as projection leaves it: still outside the water and on rows 0, n - 1
  OneMovingPerEight, // one moving cell in every run of eight, at a different place in each run
  GridEdgesMove,     // only the outermost two rings of cells move (outward, off the grid)
  NegativeZeros,     // still water at -0 beside moving water
};

struct StillCase {
  const char* name;
  int n;
  Stillness stillness;
};

struct StillField {
  PassFrame frame;
  std::vector<float> ux, uy, color;

  explicit StillField(const StillCase& c) : ux(c.n * c.n), uy(c.n * c.n), color(c.n * c.n * 4) {
    const int n = c.n;
    frame.n = n;
    frame.advectCells = 7.0f;
    for (int j = 0; j < n; ++j) {
      int first, last;
      StableFluids::WaterSpan(n, j, first, last);
      for (int i = 0; i < n; ++i) {
        const int k = j * n + i;
        for (int ch = 0; ch < 4; ++ch) color[k * 4 + ch] = Noise(uint32_t(k * 4 + ch) + 555u);
        const float px = (float(i) + 0.5f) / float(n) - 0.5f, py = (float(j) + 0.5f) / float(n) - 0.5f;
        bool moving = false;
        switch (c.stillness) {
          case Stillness::Everywhere: break;
          case Stillness::BowlWall: moving = i >= first && i <= last && j > 0 && j < n - 1; break;
          case Stillness::OneMovingPerEight: moving = i % 8 == (i / 8 + j) % 8; break;
          case Stillness::GridEdgesMove: moving = std::min({i, j, n - 1 - i, n - 1 - j}) < 2; break;
          case Stillness::NegativeZeros:
            // Runs of still cells at -0 on even rows, each run's right neighbour and the cells
            // above it flowing down and left: there the reference's sample of -0 is -0 again.
            moving = j % 2 == 1 || i % 16 == 0;
            if (!moving) {
              ux[k] = k % 3 == 1 ? 0.0f : -0.0f;
              uy[k] = k % 5 == 2 ? 0.0f : -0.0f;
              continue;
            }
            ux[k] = -0.2f - 0.3f * Noise(uint32_t(k) + 5u);
            uy[k] = -0.2f - 0.3f * Noise(uint32_t(k) + 9u);
            continue;
        }
        if (!moving) continue;
        ux[k] = px * 0.9f - py * 0.4f + (Noise(uint32_t(k) + 31u) - 0.5f) * 0.1f;
        uy[k] = py * 0.9f + px * 0.4f + (Noise(uint32_t(k) + 77u) - 0.5f) * 0.1f;
      }
    }
  }
  bool still(size_t cell) const { return ux[cell] == 0.0f && uy[cell] == 0.0f; }
  ConstVelocityPlanes velocity() const { return {ux.data(), uy.data()}; }
};

const StillCase kStillCases[] = {
    {"still everywhere", 64, Stillness::Everywhere},
    {"still everywhere, rows with a tail", 37, Stillness::Everywhere},
    {"stirred bowl, still wall", 64, Stillness::BowlWall},
    {"stirred bowl, still wall, rows with a tail", 45, Stillness::BowlWall},
    {"one moving cell in every eight", 64, Stillness::OneMovingPerEight},
    {"one moving cell in every eight, rows with a tail", 29, Stillness::OneMovingPerEight},
    {"only the grid's edges move", 40, Stillness::GridEdgesMove},
    {"still water at -0 beside moving water", 48, Stillness::NegativeZeros},
};

TEST_F(AdvectionPass, StillWaterGivesTheReferenceBitsAndMovingCellsAmongItAreSampled) {
  for (SimdPath build : Builds()) {
    ASSERT_TRUE(StableFluids::SelectSimdPath(build));
    for (const StillCase& c : kStillCases) {
      SCOPED_TRACE(testing::Message() << c.name << (build == SimdPath::Avx2 ? ", AVX2" : ", portable"));
      const StillField field(c);
      const size_t cells = size_t(c.n) * size_t(c.n);
      std::vector<float> rx(cells), ry(cells), fx(cells, -1.0f), fy(cells, -1.0f);
      std::vector<float> reference(cells * 4), fast(cells * 4, -1.0f);
      ScalarPasses::AdvectVelocity(field.frame, field.velocity(), VelocityPlanes{rx.data(), ry.data()}, 0, c.n);
      ScalarPasses::AdvectColor(field.frame, field.velocity(), field.color.data(), reference.data(), 0, c.n);
      // In two bands that do not split at a whole run of eight cells.
      const int split = c.n / 2 + 1;
      for (const auto& [a, b] : {std::pair{0, split}, std::pair{split, c.n}}) {
        FastPasses::AdvectVelocity(field.frame, field.velocity(), VelocityPlanes{fx.data(), fy.data()}, a, b);
        FastPasses::AdvectColor(field.frame, field.velocity(), field.color.data(), fast.data(), a, b);
      }
      for (size_t k = 0; k < cells; ++k) {
        SCOPED_TRACE(testing::Message() << "cell " << k % c.n << ", " << k / c.n);
        if (field.still(k)) {
          ASSERT_EQ(std::bit_cast<uint32_t>(fx[k]), std::bit_cast<uint32_t>(rx[k]));
          ASSERT_EQ(std::bit_cast<uint32_t>(fy[k]), std::bit_cast<uint32_t>(ry[k]));
          for (size_t ch = k * 4; ch < k * 4 + 4; ++ch) {
            ASSERT_EQ(std::bit_cast<uint32_t>(fast[ch]), std::bit_cast<uint32_t>(reference[ch]));
            ASSERT_EQ(std::bit_cast<uint32_t>(fast[ch]), std::bit_cast<uint32_t>(field.color[ch]));
          }
        } else {
          ASSERT_NEAR(fx[k], rx[k], 1e-5f);
          ASSERT_NEAR(fy[k], ry[k], 1e-5f);
          for (size_t ch = k * 4; ch < k * 4 + 4; ++ch) ASSERT_NEAR(fast[ch], reference[ch], 1e-5f);
        }
      }
    }
  }
}

}  // namespace
