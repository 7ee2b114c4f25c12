// The fast advection passes. Both start the same way: the back-trace of eight cells at once in
// vectors (clamp to the grid, cell index, fractions, and for paint the Catmull-Rom weights), kept
// in registers. Then the velocity's four bilinear taps of the eight cells are picked from short
// stretches of the rows they fall in (with AVX2) or read pair by pair; the paint's sixteen taps of
// a cell are read as pairs of texels, one 32-byte load holding two RGBA texels side by side,
// weighted with 8-wide multiply-adds and limited by the four nearest texels. Cells whose taps
// would leave the grid take the clamped path. Eight cells of still water at once (the bowl's
// wall, and the whole bowl before the needle goes in) are copied, which gives the same bits.
// The paint's error correction traces eight cells both ways at once and works out each cell's
// four channels in one vector.
//
// The arithmetic is written once in the portable vectors of SimdVectors.h. On x86 the passes have
// a second build for AVX2 (x86-64-v3) that picks the velocity's taps with in-register permutes;
// the processor's path (SimdPath.h) decides which runs, so a processor without AVX2 never runs an
// instruction it lacks.

#include <algorithm>
#include <bit>
#include <cstdint>

#include "marble/fluid/FluidPasses.h"
#include "marble/fluid/SimdPath.h"
#include "marble/fluid/SimdVectors.h"

#ifdef FLUID_AVX2_BUILD
#include <immintrin.h>
#endif

namespace StableFluids {

namespace {

using namespace simd;

// Still water. A cell whose velocity is exactly zero traces back to itself: its paint sample
// weighs only its own texel (the Catmull-Rom weights at 0 are 0, 1, 0, 0), and its velocity
// sample is its own value, zero. Eight such cells are copied instead of sampled. The velocity
// test asks for +0 bits: from +0 every bilinear step gives +0 back, while a -0 cell's sample
// takes its sign from the neighbours, so it is sampled as usual.
FLUID_INLINE bool AllStill(V8 ux, V8 uy) { return !AnyBit(~((ux == 0.0f) & (uy == 0.0f))); }
FLUID_INLINE bool AllPositiveZero(V8 ux, V8 uy) { return !AnyBit(I8(ux) | I8(uy)); }

// Where eight cells of a row came from this frame, lane k for cell i + k: the back-traced point
// clamped to the grid, the cell below-left of it (never the last row or column, so its right and
// upper neighbours exist) and the fractions past that cell.
struct Trace8 {
  I8 x0, y0;
  V8 fx, fy;
};

// What the back-traces of a pass share, made once before its loops (made inside them, the
// compiler would rebuild them for every group of cells). The cells' columns run along with the
// loop: lane k holds i + k as a float.
struct TraceGrid {
  V8 last;  // n - 1, the last cell centre
  I8 edge;  // n - 2, the last cell with a right and an upper neighbour
  V8 cells;
  TraceGrid(int n, float c) : last(Splat(float(n - 1))), edge(I8{} + (n - 2)), cells(Splat(c)) {}
  static V8 FirstColumns() { return V8{0, 1, 2, 3, 4, 5, 6, 7}; }
};

// Cells at columns x (lane by lane) of row y.
FLUID_INLINE Trace8 BackTrace8(const TraceGrid& grid, V8 x, V8 y, V8 ux, V8 uy) {
  const V8 zero = V8{}, last = grid.last;
  V8 sx = x - ux * grid.cells;
  V8 sy = y - uy * grid.cells;
  sx = sx < zero ? zero : sx;
  sx = last < sx ? last : sx;
  sy = sy < zero ? zero : sy;
  sy = last < sy ? last : sy;
  const I8 edge = grid.edge;
  I8 x0 = __builtin_convertvector(sx, I8), y0 = __builtin_convertvector(sy, I8);
  x0 = x0 < edge ? x0 : edge;
  y0 = y0 < edge ? y0 : edge;
  return {x0, y0, sx - __builtin_convertvector(x0, V8), sy - __builtin_convertvector(y0, V8)};
}

// The same back-trace for one cell (the row's last few cells when the row is not a whole number
// of vectors).
FLUID_INLINE void BackTrace1(int n, int i, int j, float ux, float uy, float cells, int& x0, int& y0, float& fx,
                             float& fy) {
  const float sx = std::clamp(float(i) - ux * cells, 0.0f, float(n - 1));
  const float sy = std::clamp(float(j) - uy * cells, 0.0f, float(n - 1));
  x0 = std::min(int(sx), n - 2);
  y0 = std::min(int(sy), n - 2);
  fx = sx - float(x0);
  fy = sy - float(y0);
}

// ---- Velocity: bilinear back-trace --------------------------------------------------------------

FLUID_INLINE float Bilinear(const float* p, int n, float fx, float fy) {
  const float a = p[0] + (p[1] - p[0]) * fx, b = p[n] + (p[n + 1] - p[n]) * fx;
  return a + (b - a) * fy;
}

FLUID_INLINE void AdvectVelocityTail(int n, const float* ix, const float* iy, float* ox, float* oy, float cells, int i,
                                     int j) {
  const int c = j * n + i;
  if ((std::bit_cast<uint32_t>(ix[c]) | std::bit_cast<uint32_t>(iy[c])) == 0) {
    ox[c] = oy[c] = 0.0f;
    return;
  }
  int x0, y0;
  float fx, fy;
  BackTrace1(n, i, j, ix[c], iy[c], cells, x0, y0, fx, fy);
  ox[c] = Bilinear(ix + y0 * n + x0, n, fx, fy);
  oy[c] = Bilinear(iy + y0 * n + x0, n, fx, fy);
}

// Two pairs of adjacent floats as one vector of four.
FLUID_INLINE V4 Pairs(const float* a, const float* b) {
  return __builtin_shufflevector(*reinterpret_cast<const V2u*>(a), *reinterpret_cast<const V2u*>(b), 0, 1, 2, 3);
}
FLUID_INLINE V8 Join(V4 lo, V4 hi) { return __builtin_shufflevector(lo, hi, 0, 1, 2, 3, 4, 5, 6, 7); }

// The horizontal tap pairs (p[k][o], p[k][o + 1]) of eight cells as two vectors: one 8-byte
// load per pair, spread so that a single interleaving shuffle puts each cell in its lane.
FLUID_INLINE void TapPairs(const float* const p[kLanes], int o, V8& left, V8& right) {
  const V8 x = Join(Pairs(p[0] + o, p[1] + o), Pairs(p[4] + o, p[5] + o));
  const V8 y = Join(Pairs(p[2] + o, p[3] + o), Pairs(p[6] + o, p[7] + o));
  left = __builtin_shufflevector(x, y, 0, 2, 8, 10, 4, 6, 12, 14);
  right = __builtin_shufflevector(x, y, 1, 3, 9, 11, 5, 7, 13, 15);
}

FLUID_INLINE V8 Bilinear8(const float* plane, int n, I8 index, V8 fx, V8 fy) {
  const float* p[kLanes];
  for (int k = 0; k < kLanes; ++k) p[k] = plane + index[k];
  V8 t00, t10, t01, t11;
  TapPairs(p, 0, t00, t10);
  TapPairs(p, n, t01, t11);
  const V8 a = t00 + (t10 - t00) * fx, b = t01 + (t11 - t01) * fx;
  return a + (b - a) * fy;
}

// Eight still cells (AllPositiveZero) keep their zero velocity.
FLUID_INLINE bool KeepStillVelocity8(V8 ux, V8 uy, float* ox, float* oy) {
  if (!AllPositiveZero(ux, uy)) return false;
  *reinterpret_cast<V8u*>(ox) = V8{};
  *reinterpret_cast<V8u*>(oy) = V8{};
  return true;
}

// The velocity of eight moving cells at c, their taps read pair by pair.
FLUID_INLINE void SampleVelocity8(int n, const float* ix, const float* iy, float* ox, float* oy, const Trace8& t,
                                  int c) {
  const I8 index = t.y0 * n + t.x0;
  *reinterpret_cast<V8u*>(ox + c) = Bilinear8(ix, n, index, t.fx, t.fy);
  *reinterpret_cast<V8u*>(oy + c) = Bilinear8(iy, n, index, t.fx, t.fy);
}

// The velocity pass's rows, one loop for both builds. `Cells` is the build's way with a group of
// eight cells: KeepStill copies a still group and answers true, Sample writes a moving group
// from its back-trace. The last cells of a row, fewer than eight, go one by one.
template <class Cells>
FLUID_INLINE void AdvectVelocityRows(int n, const float* ix, const float* iy, float* ox, float* oy, float cells,
                                     int row0, int row1) {
  const TraceGrid grid(n, cells);
  for (int j = row0; j < row1; ++j) {
    int i = 0;
    const V8 y = Splat(float(j));
    V8 x = TraceGrid::FirstColumns();
    for (; i + kLanes <= n; i += kLanes, x += float(kLanes)) {
      const int c = j * n + i;
      const V8 ux = Load(ix + c), uy = Load(iy + c);
      if (Cells::KeepStill(ux, uy, ox + c, oy + c)) continue;
      Cells::Sample(n, ix, iy, ox, oy, BackTrace8(grid, x, y, ux, uy), c);
    }
    for (; i < n; ++i) AdvectVelocityTail(n, ix, iy, ox, oy, cells, i, j);
  }
}

struct PortableVelocityCells {
  static FLUID_INLINE bool KeepStill(V8 ux, V8 uy, float* ox, float* oy) { return KeepStillVelocity8(ux, uy, ox, oy); }
  static FLUID_INLINE void Sample(int n, const float* ix, const float* iy, float* ox, float* oy, const Trace8& t,
                                  int c) {
    SampleVelocity8(n, ix, iy, ox, oy, t, c);
  }
};

void AdvectVelocityPortable(int n, const float* ix, const float* iy, float* ox, float* oy, float cells, int row0,
                            int row1) {
  AdvectVelocityRows<PortableVelocityCells>(n, ix, iy, ox, oy, cells, row0, row1);
}

#ifdef FLUID_AVX2_BUILD
// With AVX2 the taps of eight neighbouring cells mostly lie in a short stretch of the same two or
// three rows. Each row's stretch is loaded once and every cell picks its taps from it with
// in-register permutes, instead of eight separate loads. Usually the cells' left taps fit in
// eight floats from the first cell's (their right taps are then the same eight floats one further
// on); when the flow stretches the group they fit in sixteen (two loads and a blend per pick);
// otherwise the group takes the taps pair by pair.
FLUID_AVX2 FLUID_INLINE __m256 Pick8(const float* row, __m256i at) {
  return _mm256_permutevar8x32_ps(_mm256_loadu_ps(row), at);
}
// `high` is `at` with its bit 3 in the sign bit: the pick comes from the window's upper half.
FLUID_AVX2 FLUID_INLINE __m256 Pick16(const float* row, __m256i at, __m256i high) {
  const __m256 lo = _mm256_permutevar8x32_ps(_mm256_loadu_ps(row), at);
  const __m256 hi = _mm256_permutevar8x32_ps(_mm256_loadu_ps(row + 8), at);
  return _mm256_blendv_ps(lo, hi, _mm256_castsi256_ps(high));
}

// Picks of the cells' taps from a row: the left taps x0, or the right ones x0 + 1.
struct Window8 {
  __m256i at;  // x0 minus the window's first column, 0..7
  int shift;   // 0: left taps, 1: right taps (the same window one float further on)
  FLUID_AVX2 FLUID_INLINE __m256 operator()(const float* r) const { return Pick8(r + shift, at); }
};
struct Window16 {
  __m256i at, high;
  FLUID_AVX2 FLUID_INLINE __m256 operator()(const float* r) const { return Pick16(r, at, high); }
};

// The rows of eight cells: their lower rows are y0 = base + dy with dy in -1..1.
struct RowSpread {
  __m256 below, above;  // lanes with dy = -1, dy = +1
  bool anyBelow, anyAbove;
};

// Bilinear taps of eight cells from the rows base - 1 .. base + 2 at column m (only the rows a lane
// needs are read); pickLeft(row) and pickRight(row) give the cells' taps x0 and x0 + 1 of a row.
template <class PickLeft, class PickRight>
FLUID_AVX2 FLUID_INLINE V8 WindowBilinear8(const float* r, int n, const RowSpread& rows, V8 fx, V8 fy,
                                           const PickLeft& pickLeft, const PickRight& pickRight) {
  __m256 t00 = pickLeft(r), t10 = pickRight(r);
  __m256 t01 = pickLeft(r + n), t11 = pickRight(r + n);
  if (rows.anyBelow) {  // lanes one row lower: their upper row is this lower one
    t01 = _mm256_blendv_ps(t01, t00, rows.below);
    t11 = _mm256_blendv_ps(t11, t10, rows.below);
    t00 = _mm256_blendv_ps(t00, pickLeft(r - n), rows.below);
    t10 = _mm256_blendv_ps(t10, pickRight(r - n), rows.below);
  }
  if (rows.anyAbove) {  // lanes one row higher: their lower row is this upper one
    t00 = _mm256_blendv_ps(t00, t01, rows.above);
    t10 = _mm256_blendv_ps(t10, t11, rows.above);
    t01 = _mm256_blendv_ps(t01, pickLeft(r + 2 * n), rows.above);
    t11 = _mm256_blendv_ps(t11, pickRight(r + 2 * n), rows.above);
  }
  const V8 a = V8(t00) + (V8(t10) - V8(t00)) * fx, b = V8(t01) + (V8(t11) - V8(t01)) * fx;
  return a + (b - a) * fy;
}

FLUID_AVX2 FLUID_INLINE bool AllWithin(__m256i v, int lo, int hi) {
  const __m256i out = _mm256_or_si256(_mm256_cmpgt_epi32(_mm256_set1_epi32(lo), v), _mm256_cmpgt_epi32(v, _mm256_set1_epi32(hi)));
  return _mm256_testz_si256(out, out);
}

// One group of eight cells; false when its taps are too spread for the row windows.
FLUID_AVX2 FLUID_INLINE bool AdvectVelocityWindows(int n, const float* ix, const float* iy, float* ox, float* oy,
                                                   const Trace8& t, int c) {
  const __m256i x0 = __m256i(t.x0), y0 = __m256i(t.y0);
  const int base = _mm256_cvtsi256_si32(y0), first = _mm256_cvtsi256_si32(x0);
  const __m256i dy = _mm256_sub_epi32(y0, _mm256_set1_epi32(base));
  if (!AllWithin(dy, -1, 1)) return false;
  RowSpread rows;
  rows.below = _mm256_castsi256_ps(_mm256_cmpeq_epi32(dy, _mm256_set1_epi32(-1)));
  rows.above = _mm256_castsi256_ps(_mm256_cmpeq_epi32(dy, _mm256_set1_epi32(1)));
  rows.anyBelow = !_mm256_testz_ps(rows.below, rows.below);
  rows.anyAbove = !_mm256_testz_ps(rows.above, rows.above);
  const __m256i at = _mm256_sub_epi32(x0, _mm256_set1_epi32(first));
  if (first + 9 <= n && AllWithin(at, 0, 7)) {
    const Window8 left{at, 0}, right{at, 1};
    const int o = base * n + first;
    *reinterpret_cast<V8u*>(ox + c) = WindowBilinear8(ix + o, n, rows, t.fx, t.fy, left, right);
    *reinterpret_cast<V8u*>(oy + c) = WindowBilinear8(iy + o, n, rows, t.fx, t.fy, left, right);
    return true;
  }
  // A window starting a little left of the first cell's taps, so the others fit in it.
  const int m = std::clamp(first - 3, 0, std::max(0, n - 16));
  const __m256i l = _mm256_sub_epi32(x0, _mm256_set1_epi32(m)), r1 = _mm256_add_epi32(l, _mm256_set1_epi32(1));
  if (m + 16 > n || !AllWithin(l, 0, 14)) return false;
  const __m256i lHigh = _mm256_slli_epi32(l, 28), rHigh = _mm256_slli_epi32(r1, 28);
  const Window16 left{l, lHigh}, right{r1, rHigh};
  const int o = base * n + m;
  *reinterpret_cast<V8u*>(ox + c) = WindowBilinear8(ix + o, n, rows, t.fx, t.fy, left, right);
  *reinterpret_cast<V8u*>(oy + c) = WindowBilinear8(iy + o, n, rows, t.fx, t.fy, left, right);
  return true;
}

// KeepStillVelocity8 with the test of all 256 bits in one instruction.
FLUID_AVX2 FLUID_INLINE bool KeepStillVelocity8Avx2(V8 ux, V8 uy, float* ox, float* oy) {
  const __m256i bits = _mm256_castps_si256(_mm256_or_ps(__m256(ux), __m256(uy)));
  if (!_mm256_testz_si256(bits, bits)) return false;
  _mm256_storeu_ps(ox, _mm256_setzero_ps());
  _mm256_storeu_ps(oy, _mm256_setzero_ps());
  return true;
}

// The AVX2 build's groups: the still test in one instruction, the taps from the row windows when
// they fit. These two are not forced inline: a forced-inline function of the AVX2 target may not
// sit in the shared row loop, which has none; the pass below flattens them back into its loop.
struct Avx2VelocityCells {
  FLUID_AVX2 static bool KeepStill(V8 ux, V8 uy, float* ox, float* oy) { return KeepStillVelocity8Avx2(ux, uy, ox, oy); }
  FLUID_AVX2 static void Sample(int n, const float* ix, const float* iy, float* ox, float* oy, const Trace8& t, int c) {
    if (!AdvectVelocityWindows(n, ix, iy, ox, oy, t, c)) SampleVelocity8(n, ix, iy, ox, oy, t, c);
  }
};

FLUID_AVX2 __attribute__((flatten)) void AdvectVelocityAvx2(int n, const float* ix, const float* iy, float* ox,
                                                            float* oy, float cells, int row0, int row1) {
  AdvectVelocityRows<Avx2VelocityCells>(n, ix, iy, ox, oy, cells, row0, row1);
}
#endif

// ---- Paint: limited Catmull-Rom ----------------------------------------------------------------

FLUID_INLINE void CatmullRom8(V8 t, V8 w[4]) {
  const V8 t2 = t * t, t3 = t2 * t;
  w[0] = 0.5f * (-t3 + 2.0f * t2 - t);
  w[1] = 0.5f * (3.0f * t3 - 5.0f * t2 + 2.0f);
  w[2] = 0.5f * (-3.0f * t3 + 4.0f * t2 + t);
  w[3] = 0.5f * (t3 - t2);
}

// Eight cells of a row ready for sampling. What a cell picks as a scalar (its tap offset and
// path) stays in registers: a lane read back from memory right after a vector store of it would
// wait for the store to reach the cache.
struct PaintGroup {
  I8 x0, y0;
  I8 first;  // offset of the first tap, texel (x0 - 1, y0 - 1), in floats
  I8 mode;   // kStill, kInside or kNearEdge
  V8 wx[4], wy[4];
  // Horizontal weights as the texel pairs need them, for lanes 0-3 and 4-7: (wx0 | wx1), (wx2 | wx3).
  V8 wa[2], wb[2];
  // The vertical weights again, lane by lane in memory: a cell's weight spread over a vector is
  // then one broadcast load instead of two shuffles across the vector's halves (the cells read
  // them a while after the store, by then it has reached the cache).
  alignas(32) float wyAt[4][kLanes];
};
constexpr int kStill = 0, kInside = 1, kNearEdge = 2;

FLUID_INLINE PaintGroup PreparePaintGroup(int n, const TraceGrid& grid, V8 x, V8 y, V8 ux, V8 uy) {
  const Trace8 t = BackTrace8(grid, x, y, ux, uy);
  PaintGroup g;
  CatmullRom8(t.fx, g.wx);
  CatmullRom8(t.fy, g.wy);
  g.x0 = t.x0;
  g.y0 = t.y0;
  g.first = ((t.y0 - 1) * n + (t.x0 - 1)) * 4;
  // All sixteen taps lie in the grid when x0 - 1 >= 0 and x0 + 2 <= n - 1, the same for y0.
  const I8 one = I8{} + 1, top = I8{} + (n - 3);
  const I8 inside = (t.x0 >= one) & (t.x0 <= top) & (t.y0 >= one) & (t.y0 <= top);
  const I8 still = (ux == 0.0f) & (uy == 0.0f);
  g.mode = still ? I8{} + kStill : (inside ? I8{} + kInside : I8{} + kNearEdge);
  g.wa[0] = __builtin_shufflevector(g.wx[0], g.wx[1], 0, 1, 2, 3, 8, 9, 10, 11);
  g.wa[1] = __builtin_shufflevector(g.wx[0], g.wx[1], 4, 5, 6, 7, 12, 13, 14, 15);
  g.wb[0] = __builtin_shufflevector(g.wx[2], g.wx[3], 0, 1, 2, 3, 8, 9, 10, 11);
  g.wb[1] = __builtin_shufflevector(g.wx[2], g.wx[3], 4, 5, 6, 7, 12, 13, 14, 15);
  for (int b = 0; b < 4; ++b) *reinterpret_cast<V8*>(g.wyAt[b]) = g.wy[b];
  // The loads must come from memory: left to itself the compiler would shuffle them out of the
  // registers again.
  asm("" : "+m"(g.wyAt));
  return g;
}

// Lanes K and K + 4 of a half-and-half vector, each over its half.
template <int K>
FLUID_INLINE V8 HalfSplat(V8 v) {
  return __builtin_shufflevector(v, v, K, K, K, K, K + 4, K + 4, K + 4, K + 4);
}

FLUID_INLINE V4 Limit(V4 sum, V4 lo, V4 hi) {
  sum = sum < lo ? lo : sum;
  return hi < sum ? hi : sum;
}

// A cell whose taps all lie in the grid: row r of the 4 x 4 taps is two loads, texels x0 - 1, x0
// (a) and x0 + 1, x0 + 2 (b). The rows are first summed with their weights wy, then the texel
// pairs with (wx0 wx1) and (wx2 wx3); the result's two halves still have to be added. The four
// nearest texels, x0 and x0 + 1 of rows 1 and 2, are one load per row; lo and hi hold their
// per-row minimum and maximum, to be taken across the halves too.
struct InsideSums {
  V8 sum, lo, hi;
};

template <class Isa, int K>
FLUID_INLINE InsideSums SampleInside(const float* in, int n, const PaintGroup& g) {
  const int stride = n * 4;
  const float* p = in + g.first[K];
  const float* q = p + 2 * stride;
  const V8 wy0 = Isa::Broadcast(&g.wyAt[0][K]), wy1 = Isa::Broadcast(&g.wyAt[1][K]);
  const V8 wy2 = Isa::Broadcast(&g.wyAt[2][K]), wy3 = Isa::Broadcast(&g.wyAt[3][K]);
  const V8 a = Load(p) * wy0 + Load(p + stride) * wy1 + Load(q) * wy2 + Load(q + stride) * wy3;
  const V8 b = Load(p + 8) * wy0 + Load(p + stride + 8) * wy1 + Load(q + 8) * wy2 + Load(q + stride + 8) * wy3;
  const V8 wa = HalfSplat<K % 4>(g.wa[K / 4]), wb = HalfSplat<K % 4>(g.wb[K / 4]);
  const V8 near0 = Load(p + stride + 4), near1 = Load(q + 4);
  return {a * wa + b * wb, Min(near0, near1), Max(near0, near1)};
}

FLUID_INLINE V4 FinishInside(const InsideSums& s) {
  return Limit(Low(s.sum) + High(s.sum), Min(Low(s.lo), High(s.lo)), Max(Low(s.hi), High(s.hi)));
}

// Two neighbouring cells finished together, one in each half of the vectors. Each quantity's
// halves are combined as (s low | t high) with (s high | t low): a blend and one swap across the
// halves, where (s low | t low) with (s high | t high) would take two swaps.
FLUID_INLINE V8 Inner(V8 u, V8 v) { return __builtin_shufflevector(u, v, 4, 5, 6, 7, 8, 9, 10, 11); }

FLUID_INLINE V8 FinishInsidePair(const InsideSums& s, const InsideSums& t) {
  const V8 sum = Halves(s.sum, t.sum) + Inner(s.sum, t.sum);
  const V8 lo = Min(Halves(s.lo, t.lo), Inner(s.lo, t.lo)), hi = Max(Halves(s.hi, t.hi), Inner(s.hi, t.hi));
  const V8 limited = sum < lo ? lo : sum;
  return hi < limited ? hi : limited;
}

// A cell near the grid's edge: every tap clamped to the grid on its own.
FLUID_INLINE V4 SampleNearEdge(const float* in, int n, int x0, int y0, const float wx[4], const float wy[4]) {
  int xs[4];
  for (int a = 0; a < 4; ++a) xs[a] = std::clamp(x0 - 1 + a, 0, n - 1) * 4;
  V4 sum = V4{};
  for (int b = 0; b < 4; ++b) {
    const float* row = in + std::clamp(y0 - 1 + b, 0, n - 1) * n * 4;
    const V4 line =
        wx[0] * Load4(row + xs[0]) + wx[1] * Load4(row + xs[1]) + wx[2] * Load4(row + xs[2]) + wx[3] * Load4(row + xs[3]);
    sum += wy[b] * line;
  }
  const float* r0 = in + (y0 * n + x0) * 4;
  const float* r1 = r0 + n * 4;
  const V4 p00 = Load4(r0), p10 = Load4(r0 + 4), p01 = Load4(r1), p11 = Load4(r1 + 4);
  return Limit(sum, Min(Min(p00, p10), Min(p01, p11)), Max(Max(p00, p10), Max(p01, p11)));
}

FLUID_INLINE void AdvectColorTail(int n, const float* ux, const float* uy, const float* in, float* out, float cells,
                                  int i, int j) {
  const int c = j * n + i;
  if (ux[c] == 0.0f && uy[c] == 0.0f) {
    Store4(out + c * 4, Load4(in + c * 4));
    return;
  }
  int x0, y0;
  float fx, fy, wx[4], wy[4];
  BackTrace1(n, i, j, ux[c], uy[c], cells, x0, y0, fx, fy);
  CatmullRomWeights(fx, wx);
  CatmullRomWeights(fy, wy);
  Store4(out + c * 4, SampleNearEdge(in, n, x0, y0, wx, wy));
}

// One cell of a group by whichever path its lane needs.
template <class Isa, int K>
FLUID_INLINE void PaintCell(int n, const float* in, float* out, const PaintGroup& g, int c) {
  float* o = out + (c + K) * 4;
  if (g.mode[K] == kInside) {
    Store4(o, FinishInside(SampleInside<Isa, K>(in, n, g)));
  } else if (g.mode[K] == kStill) {
    Store4(o, Load4(in + (c + K) * 4));
  } else {
    const float wx[4] = {g.wx[0][K], g.wx[1][K], g.wx[2][K], g.wx[3][K]};
    const float wy[4] = {g.wy[0][K], g.wy[1][K], g.wy[2][K], g.wy[3][K]};
    Store4(o, SampleNearEdge(in, n, g.x0[K], g.y0[K], wx, wy));
  }
}

// Cells K and K + 1: two cells inside the grid are finished together and stored as one vector.
template <class Isa, int K>
FLUID_INLINE void PaintInsidePair(int n, const float* in, float* out, const PaintGroup& g, int c) {
  *reinterpret_cast<V8u*>(out + (c + K) * 4) =
      FinishInsidePair(SampleInside<Isa, K>(in, n, g), SampleInside<Isa, K + 1>(in, n, g));
}

template <class Isa, int K>
FLUID_INLINE void PaintCellPair(int n, const float* in, float* out, const PaintGroup& g, int c) {
  if (g.mode[K] == kInside && g.mode[K + 1] == kInside) return PaintInsidePair<Isa, K>(n, in, out, g, c);
  PaintCell<Isa, K>(n, in, out, g, c);
  PaintCell<Isa, K + 1>(n, in, out, g, c);
}

// Eight still cells (AllStill) keep their texels.
FLUID_INLINE bool KeepStillPaint8(V8 vx, V8 vy, const float* in, float* out) {
  if (!AllStill(vx, vy)) return false;
  for (int k = 0; k < 4 * kLanes; k += kLanes) *reinterpret_cast<V8u*>(out + k) = Load(in + k);
  return true;
}

template <class Isa>
FLUID_INLINE void AdvectColorBody(int n, const float* ux, const float* uy, const float* in, float* out, float cells,
                                  int row0, int row1) {
  const TraceGrid grid(n, cells);
  for (int j = row0; j < row1; ++j) {
    int i = 0;
    const V8 y = Splat(float(j));
    V8 x = TraceGrid::FirstColumns();
    for (; i + kLanes <= n; i += kLanes, x += float(kLanes)) {
      const int c = j * n + i;
      const V8 vx = Load(ux + c), vy = Load(uy + c);
      if (KeepStillPaint8(vx, vy, in + c * 4, out + c * 4)) continue;
      const PaintGroup g = PreparePaintGroup(n, grid, x, y, vx, vy);
      if (!AnyBit(g.mode != kInside)) {  // the usual group: all eight inside, no lane to ask
        PaintInsidePair<Isa, 0>(n, in, out, g, c);
        PaintInsidePair<Isa, 2>(n, in, out, g, c);
        PaintInsidePair<Isa, 4>(n, in, out, g, c);
        PaintInsidePair<Isa, 6>(n, in, out, g, c);
        continue;
      }
      PaintCellPair<Isa, 0>(n, in, out, g, c);
      PaintCellPair<Isa, 2>(n, in, out, g, c);
      PaintCellPair<Isa, 4>(n, in, out, g, c);
      PaintCellPair<Isa, 6>(n, in, out, g, c);
    }
    for (; i < n; ++i) AdvectColorTail(n, ux, uy, in, out, cells, i, j);
  }
}

// The paint's builds differ only in how one float from memory is spread over a vector
// (Isa::Broadcast).
FLUID_BUILDS(AdvectColorRows, AdvectColorBody)

// ---- Paint: the error correction -------------------------------------------------------------

// One cell: the four texels of `before` round where its paint came from (offset `from`, in
// floats) bound the result; `ahead` sampled bilinearly where the paint went (offset `to`,
// fractions afx, afy) brings it back.
FLUID_INLINE V4 CorrectCell(int n, const float* before, const float* ahead, int c, int from, int to, float afx,
                            float afy) {
  const float* from0 = before + from;
  const float* from1 = from0 + n * 4;
  const V4 f00 = Load4(from0), f10 = Load4(from0 + 4), f01 = Load4(from1), f11 = Load4(from1 + 4);
  const V4 lo = Min(Min(f00, f10), Min(f01, f11)), hi = Max(Max(f00, f10), Max(f01, f11));
  const float* to0 = ahead + to;
  const float* to1 = to0 + n * 4;
  const V4 t00 = Load4(to0), t10 = Load4(to0 + 4), t01 = Load4(to1), t11 = Load4(to1 + 4);
  const V4 a = t00 + (t10 - t00) * afx;
  const V4 b = t01 + (t11 - t01) * afx;
  const V4 back = a + (b - a) * afy;
  const V4 lost = kColorCorrection * (Load4(before + c * 4) - back);
  const V4 now = Load4(ahead + c * 4);
  const V4 zero = V4{}, one = V4{1.0f, 1.0f, 1.0f, 1.0f}, slack = one * kColorSlack;
  // Each channel's room towards the bound it moves to, over how far it moves; the smallest, at
  // most 1, in every lane (all in vectors: branches on the lanes would be guessed wrong).
  const V4 room = lost > zero ? hi - now : now - lo;
  const V4 far = lost < zero ? -lost : lost;
  const V4 share = (room + slack) / (far + slack);
  V4 scale = Min(share, __builtin_shufflevector(share, share, 2, 3, 0, 1));
  scale = Min(Min(scale, __builtin_shufflevector(scale, scale, 1, 0, 3, 2)), one);
  return Max(Min(now + scale * lost, hi), lo);
}

// What the cells of a group need, in memory for the cell-by-cell loop (read a while after the
// store, by then it has reached the cache).
struct CorrectGroup {
  alignas(32) int from[kLanes];
  alignas(32) int to[kLanes];
  alignas(32) float fx[kLanes];
  alignas(32) float fy[kLanes];
};

template <class Isa>
FLUID_INLINE void CorrectColorBody(int n, const float* ux, const float* uy, const float* before, const float* ahead,
                                   float* out, float cells, int row0, int row1) {
  const TraceGrid grid(n, cells);
  CorrectGroup g;
  for (int j = row0; j < row1; ++j) {
    int i = 0;
    const V8 y = Splat(float(j));
    V8 x = TraceGrid::FirstColumns();
    for (; i + kLanes <= n; i += kLanes, x += float(kLanes)) {
      const int c = j * n + i;
      const V8 vx = Load(ux + c), vy = Load(uy + c);
      // Still cells lose nothing: their paint stays as carried.
      if (AllStill(vx, vy)) {
        for (int k = 0; k < 4 * kLanes; k += kLanes) Store(out + c * 4 + k, Load(ahead + c * 4 + k));
        continue;
      }
      const Trace8 from = BackTrace8(grid, x, y, vx, vy), to = BackTrace8(grid, x, y, -vx, -vy);
      *reinterpret_cast<I8*>(g.from) = (from.y0 * n + from.x0) * 4;
      *reinterpret_cast<I8*>(g.to) = (to.y0 * n + to.x0) * 4;
      *reinterpret_cast<V8*>(g.fx) = to.fx;
      *reinterpret_cast<V8*>(g.fy) = to.fy;
      asm("" : "+m"(g));
      for (int k = 0; k < kLanes; ++k)
        Store4(out + (c + k) * 4, CorrectCell(n, before, ahead, c + k, g.from[k], g.to[k], g.fx[k], g.fy[k]));
    }
    for (; i < n; ++i) {
      const int c = j * n + i;
      int bx, by, ax, ay;
      float bfx, bfy, afx, afy;
      BackTrace1(n, i, j, ux[c], uy[c], cells, bx, by, bfx, bfy);
      BackTrace1(n, i, j, -ux[c], -uy[c], cells, ax, ay, afx, afy);
      Store4(out + c * 4, CorrectCell(n, before, ahead, c, (by * n + bx) * 4, (ay * n + ax) * 4, afx, afy));
    }
  }
}

FLUID_BUILDS(CorrectColorRows, CorrectColorBody)

}  // namespace

void FastPasses::AdvectVelocity(const PassFrame& f, ConstVelocityPlanes in, VelocityPlanes out, int row0, int row1) {
#ifdef FLUID_AVX2_BUILD
  if (ActiveSimdPath() == SimdPath::Avx2)
    return AdvectVelocityAvx2(f.n, in.x, in.y, out.x, out.y, f.advectCells, row0, row1);
#endif
  AdvectVelocityPortable(f.n, in.x, in.y, out.x, out.y, f.advectCells, row0, row1);
}

void FastPasses::AdvectColor(const PassFrame& f, ConstVelocityPlanes u, const float* in, float* out, int row0,
                             int row1) {
  AdvectColorRows(f.n, u.x, u.y, in, out, f.advectCells, row0, row1);
}

void FastPasses::CorrectColor(const PassFrame& f, ConstVelocityPlanes u, const float* before, const float* ahead,
                              float* out, int row0, int row1) {
  CorrectColorRows(f.n, u.x, u.y, before, ahead, out, f.advectCells, row0, row1);
}

}  // namespace StableFluids
