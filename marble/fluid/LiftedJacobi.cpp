// Jacobi sweeps on rows in the lifted order (see the header), in SIMD vectors (SimdVectors.h).
// Every cell's formula has one multiply feeding one add: the AVX2 build fuses them into one
// instruction (Isa::MulAdd), the portable build rounds twice.

#include "marble/fluid/LiftedJacobi.h"

#include "marble/fluid/SimdVectors.h"

namespace StableFluids {

namespace {

using namespace simd;

// Lane k of a row's first vector is cell k m, whose left neighbour is cell k m - 1: lane k - 1 of
// the row's last vector. Cell 0 is its own left (the edge is clamped).
inline __attribute__((always_inline)) V8 LeftOfFirst(V8 first, V8 last) {
  return __builtin_shuffle(first, last, I8{0, 8, 9, 10, 11, 12, 13, 14});
}
// Lane k of the last vector is cell k m + m - 1, whose right neighbour is lane k + 1 of the first
// vector; the row's last cell is its own right.
inline __attribute__((always_inline)) V8 RightOfLast(V8 first, V8 last) {
  return __builtin_shuffle(first, last, I8{1, 2, 3, 4, 5, 6, 7, 15});
}

// K consecutive sweeps of the rows r, r - 1, ..., r - K + 1 in one pass: sweep k of the chain
// takes its row above from the register sweep k - 1 just filled. Sweep k writes d0 (k even) or d1
// (k odd) and reads the other one (sweep 0 reads in). Sweep k overwrites vector c of its row only
// after sweep k - 1 has read it there as its row below, and no sweep writes a row that another
// reads as its own row. With N, the row length known when compiling (the game's grid), every row
// lies at a fixed offset from one of three base pointers, so the loop's bookkeeping is a single
// add; rows r + 1 and r - K must then exist. With N = 0 the length is n and the rows beyond the
// grid's edges are its edge rows. With Check, tells whether the last sweep changed any bits.
template <class Isa, int N, int K, bool Check>
inline __attribute__((always_inline)) bool SweepChain(int n, const float* in, float* d0, float* d1, const float* rhs,
                                                       V8 vi, int r) {
  const long stride = N > 0 ? N : n, end = stride - 8;
  const float* centre[K];
  const float* down[K];
  float* out[K];
  const float* b[K];
#pragma GCC unroll 8
  for (int k = 0; k < K; ++k) {
    const float* source = k == 0 ? in : (k & 1) ? d0 : d1;
    centre[k] = source + (r - k) * stride;
    down[k] = N > 0 ? centre[k] - N : Row(source, n, r - k - 1);
    out[k] = ((k & 1) ? d1 : d0) + (r - k) * stride;
    b[k] = rhs + (r - k) * stride;
  }
  const float* const above = N > 0 ? centre[0] + N : Row(in, n, r + 1);
  I8 differs{};
  // Inlined by force: a lambda the compiler keeps out of line would be built without AVX2.
  auto cells = [&](int k, long o, V8 left, V8 right, V8 up) __attribute__((always_inline)) {
    const V8 v = Isa::MulAdd(left + right + Load(down[k] + o) + up, vi, Load(b[k] + o));
    if constexpr (Check) {
      if (k == K - 1) differs |= (I8)v ^ LoadBits(out[k] + o);
    }
    Store(out[k] + o, v);
    return v;
  };
  V8 up = Load(above);
#pragma GCC unroll 8
  for (int k = 0; k < K; ++k)
    up = cells(k, 0, LeftOfFirst(Load(centre[k]), Load(centre[k] + end)), Load(centre[k] + 8), up);
  for (long o = 8; o < end; o += 8) {
    up = Load(above + o);
#pragma GCC unroll 8
    for (int k = 0; k < K; ++k) up = cells(k, o, Load(centre[k] + o - 8), Load(centre[k] + o + 8), up);
  }
  up = Load(above + end);
#pragma GCC unroll 8
  for (int k = 0; k < K; ++k)
    up = cells(k, end, Load(centre[k] + end - 8), RightOfLast(Load(centre[k]), Load(centre[k] + end)), up);
  return Check && AnyBit(differs);
}

// One chain of K sweeps from sweep s at row j, telling its change when it ends the wave.
template <class Isa, int N, int K>
inline __attribute__((always_inline)) bool RunChain(int n, const float* in, float* const buffers[2], const float* rhs,
                                                     V8 vi, int s, int j, bool checkLast) {
  if (checkLast) return SweepChain<Isa, N, K, true>(n, in, buffers[s & 1], buffers[(s + 1) & 1], rhs, vi, j);
  SweepChain<Isa, N, K, false>(n, in, buffers[s & 1], buffers[(s + 1) & 1], rhs, vi, j);
  return false;
}

// Sweeps chained in one pass where the grid's rows have the game's length.
constexpr int kChainRowLength = 256;
constexpr int kChain = 4;

// Sweeps per wave: the rows in flight of a few sweeps stay in the first-level cache.
constexpr int kWaveSweeps = 8;

// Sweeps g0..g1 - 1 as one wave up the rows, in the same order as FastPasses' waves: at step t
// sweep s does row t - s, the sweeps in rising order; consecutive sweeps go as chains of four
// (rows of length N, away from the grid's edges) or pairs. Sweep s writes buffer s & 1 from the
// other one (sweep 0 from x0). With check, returns whether the last sweep changed any bits (it
// is always the last of its chain or pair).
template <class Isa, int N>
inline __attribute__((always_inline)) bool Wave(int n, const float* x0, float* const buffers[2], const float* rhs,
                                                 V8 vi, int g0, int g1, bool check) {
  bool changed = false;
  for (int t = 0; t < n + (g1 - g0) - 1; ++t) {
    const int s0 = std::max(g0, g0 + t - (n - 1)), s1 = std::min(g1 - 1, g0 + t);
    for (int s = s0; s <= s1; ++s) {
      const float* in = s == 0 ? x0 : buffers[(s + 1) & 1];
      const int j = g0 + t - s;
      if (N > 0 && s + kChain - 1 <= s1 && ((s - g0) % kChain) == 0 && j + 1 <= n - 1 && j - kChain >= 0) {
        changed |= RunChain<Isa, N, kChain>(n, in, buffers, rhs, vi, s, j, check && s + kChain - 1 == g1 - 1);
        s += kChain - 1;
      } else if (s + 1 <= s1 && ((s - g0) & 1) == 0) {
        changed |= RunChain<Isa, 0, 2>(n, in, buffers, rhs, vi, s, j, check && s + 1 == g1 - 1);
        ++s;
      } else {
        changed |= RunChain<Isa, 0, 1>(n, in, buffers, rhs, vi, s, j, check && s == g1 - 1);
      }
    }
  }
  return changed;
}

template <class Isa>
FLUID_INLINE int LiftedSweepsBody(int n, const float* x0, float* x, float* scratch, const float* rhs, float beta, int sweeps,
                               bool stopAtFixedPoint) {
  const V8 vi = Splat(1.0f / beta);
  float* const buffers[2] = {scratch, x};
  int done = 0;
  while (done < sweeps) {
    const int end = std::min(sweeps, done + kWaveSweeps);
    // Sweeps 0 and 1 overwrite no earlier sweep's result, so only a later sweep can tell.
    const bool check = stopAtFixedPoint && end - 1 >= 2;
    const bool changed = n == kChainRowLength ? Wave<Isa, kChainRowLength>(n, x0, buffers, rhs, vi, done, end, check)
                                              : Wave<Isa, 0>(n, x0, buffers, rhs, vi, done, end, check);
    done = end;
    if (check && !changed) break;
  }
  return done;
}
FLUID_BUILDS(LiftedSweeps, LiftedSweepsBody)

// An 8 x 8 block: vector k of `in` (k = 0..7, `inStride` floats apart), times scale, becomes lane k
// of the vectors of `out` (`outStride` apart).
inline __attribute__((always_inline)) void Transpose8(const float* in, int inStride, float* out, int outStride,
                                                       V8 scale) {
  V8 a[8];
#pragma GCC unroll 8
  for (int k = 0; k < 8; ++k) a[k] = Load(in + k * inStride) * scale;
  V8 t[8], u[8];
#pragma GCC unroll 4
  for (int k = 0; k < 8; k += 2) {
    t[k] = __builtin_shuffle(a[k], a[k + 1], I8{0, 8, 1, 9, 4, 12, 5, 13});
    t[k + 1] = __builtin_shuffle(a[k], a[k + 1], I8{2, 10, 3, 11, 6, 14, 7, 15});
  }
#pragma GCC unroll 2
  for (int k = 0; k < 8; k += 4) {
    u[k] = __builtin_shuffle(t[k], t[k + 2], I8{0, 1, 8, 9, 4, 5, 12, 13});
    u[k + 1] = __builtin_shuffle(t[k], t[k + 2], I8{2, 3, 10, 11, 6, 7, 14, 15});
    u[k + 2] = __builtin_shuffle(t[k + 1], t[k + 3], I8{0, 1, 8, 9, 4, 5, 12, 13});
    u[k + 3] = __builtin_shuffle(t[k + 1], t[k + 3], I8{2, 3, 10, 11, 6, 7, 14, 15});
  }
#pragma GCC unroll 4
  for (int k = 0; k < 4; ++k) {
    Store(out + k * outStride, __builtin_shuffle(u[k], u[k + 4], I8{0, 1, 2, 3, 8, 9, 10, 11}));
    Store(out + (k + 4) * outStride, __builtin_shuffle(u[k], u[k + 4], I8{4, 5, 6, 7, 12, 13, 14, 15}));
  }
}

// A row is an 8 x m table (cell k m + c at row k, column c) in the usual order and its transpose
// in the lifted one, so both directions are a transpose: of 8 x 8 blocks where m allows. Lowering
// scales by 1, which leaves every float as it is.
template <class Isa>
FLUID_INLINE void LiftRowsBody(int n, const float* in, float* out, int row0, int row1, bool lift, float scale) {
  const int m = n / 8;
  const V8 vs = Splat(scale);
  for (int j = row0; j < row1; ++j) {
    const float* src = in + j * n;
    float* dst = out + j * n;
    if (m % 8 == 0) {
      for (int q = 0; q < m; q += 8) {
        if (lift)
          Transpose8(src + q, m, dst + 8 * q, 8, vs);
        else
          Transpose8(src + 8 * q, 8, dst + q, m, vs);
      }
      continue;
    }
    for (int c = 0; c < m; ++c)
      for (int k = 0; k < 8; ++k) {
        if (lift)
          dst[8 * c + k] = src[k * m + c] * scale;
        else
          dst[k * m + c] = src[8 * c + k] * scale;
      }
  }
}
FLUID_BUILDS(LiftRows, LiftRowsBody)

}  // namespace

void LiftedJacobi::Lift(int n, const float* in, float* out, int row0, int row1, float scale) {
  LiftRows(n, in, out, row0, row1, true, scale);
}

void LiftedJacobi::Lower(int n, const float* in, float* out, int row0, int row1) {
  LiftRows(n, in, out, row0, row1, false, 1.0f);
}

int LiftedJacobi::Sweeps(int n, const float* x0, float* x, float* scratch, const float* scaledB, float beta, int sweeps,
                         bool stopAtFixedPoint) {
  return LiftedSweeps(n, x0, x, scratch, scaledB, beta, sweeps, stopAtFixedPoint);
}

}  // namespace StableFluids
