// The passes with each row's interior in SIMD vectors of eight floats. The vectors are the
// compiler's portable vector types, so the same source builds for any processor; on x86 every
// row loop is compiled twice, for AVX2 and for the baseline, and the loader picks the clone the
// processor can run. The AVX2 clone is picked by the processor's features (x86-64-v3: AVX2, FMA),
// not by its model, so AMD processors get it too. Results match the reference passes up to float
// rounding.
#pragma GCC diagnostic ignored "-Wpsabi"  // the vectors never cross a call that is not inlined

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "marble/FluidPasses.h"

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__SANITIZE_ADDRESS__)
#define FLUID_CLONES __attribute__((target_clones("arch=x86-64-v3", "default")))
#else
#define FLUID_CLONES
#endif

namespace StableFluids {

namespace {

typedef float V8 __attribute__((vector_size(32)));
typedef float V8u __attribute__((vector_size(32), aligned(4), may_alias));

inline V8 Load(const float* p) { return *reinterpret_cast<const V8u*>(p); }
inline void Store(float* p, V8 v) { *reinterpret_cast<V8u*>(p) = v; }

inline const float* Row(const float* plane, int n, int j) { return plane + std::clamp(j, 0, n - 1) * n; }

typedef int I8 __attribute__((vector_size(32)));
typedef int I8u __attribute__((vector_size(32), aligned(4), may_alias));
typedef long long L4 __attribute__((vector_size(32)));
inline I8 LoadBits(const float* p) { return *reinterpret_cast<const I8u*>(p); }
// Whether any bit of the vector is set (four 64-bit lanes or'ed together, in registers).
inline __attribute__((always_inline)) bool AnyBit(I8 v) {
  const L4 w = (L4)v;
  return ((w[0] | w[1]) | (w[2] | w[3])) != 0;
}

// Blocks along a row, one bit each, for telling which parts of a row a sweep changed: block k
// is the row's k-th vector of eight cells (from cell 1 on; the last may be shorter), cell 0
// belongs to block 0 and the row's last cell to the last block. Rows of up to 64 blocks (514
// cells) are tracked; longer rows always run whole sweeps.
constexpr int kBlock = 8;
constexpr int kMostTrackedBlocks = 64;
inline int BlockCount(int n) { return n - 2 >= kBlock ? (n - 2 + kBlock - 1) / kBlock : 1; }

inline bool CellDiffers(const float* a, const float* b) { return std::bit_cast<std::uint32_t>(*a) != std::bit_cast<std::uint32_t>(*b); }

// What a row of a sweep reports: nothing; whether any cell's new bits differ from the bits it
// overwrites; or the blocks (bits as above) where the new bits differ from the cell in x.
enum class RowCheck { None, Overwritten, Blocks };

// One row of a Jacobi sweep: out = (left + right + down + up + alpha b) / beta. The interior runs
// in vectors only, the last one overlapping its neighbour where the row's length leaves a rest.
// The rows one row of a Jacobi sweep reads (x at the row, below and above it, the right-hand
// side) and the row it writes, and the two ways it computes its cells: one at a time (left and
// right given, so the edges can clamp) and eight at a time from cell i on.
struct JacobiRowData {
  const float *xc, *xd, *xu, *bc;
  float* oc;
  float alpha, inv;
  JacobiRowData(int n, const float* x, const float* b, float* out, float a, float v, int j)
      : xc(x + j * n), xd(Row(x, n, j - 1)), xu(Row(x, n, j + 1)), bc(b + j * n), oc(out + j * n), alpha(a), inv(v) {}
  __attribute__((always_inline)) float Cell(int i, int left, int right) const { return (xc[left] + xc[right] + xd[i] + xu[i] + alpha * bc[i]) * inv; }
  __attribute__((always_inline)) V8 Cells(int i, V8 va, V8 vi) const { return CellsBelow(i, Load(xu + i), va, vi); }
  // The same with the row above given (a register the sweep before just computed).
  __attribute__((always_inline)) V8 CellsBelow(int i, V8 up, V8 va, V8 vi) const {
    return (Load(xc + i - 1) + Load(xc + i + 1) + Load(xd + i) + up + va * Load(bc + i)) * vi;
  }
};

template <RowCheck Check>
inline __attribute__((always_inline)) std::uint64_t JacobiRow(int n, const float* x, const float* b, float* out,
                                                              float alpha, float inv, int j) {
  const JacobiRowData r(n, x, b, out, alpha, inv, j);
  const int lastBlock = BlockCount(n) - 1;
  std::uint64_t report = 0;
  auto cell = [&](int i, int left, int right, int block) {
    const float v = r.Cell(i, left, right);
    if constexpr (Check == RowCheck::Overwritten) report |= CellDiffers(&v, r.oc + i);
    if constexpr (Check == RowCheck::Blocks) report |= std::uint64_t(CellDiffers(&v, r.xc + i)) << block;
    r.oc[i] = v;
  };
  cell(0, 0, 1, 0);
  if (n - 2 >= kBlock) {
    const V8 va = V8{} + alpha, vi = V8{} + inv;
    I8 differs{};
    auto vector = [&](int i, int block) {
      const V8 v = r.Cells(i, va, vi);
      if constexpr (Check == RowCheck::Overwritten) differs |= (I8)v ^ LoadBits(r.oc + i);
      if constexpr (Check == RowCheck::Blocks) report |= std::uint64_t(AnyBit((I8)v ^ LoadBits(r.xc + i))) << block;
      Store(r.oc + i, v);
    };
    int i = 1, block = 0;
    for (; i + kBlock <= n - 1; i += kBlock, ++block) vector(i, block);
    if (i < n - 1) vector(n - 1 - kBlock, block);
    if constexpr (Check == RowCheck::Overwritten) report |= AnyBit(differs);
  } else {
    for (int i = 1; i < n - 1; ++i) cell(i, i - 1, i + 1, 0);
  }
  cell(n - 1, n - 2, n - 1, lastBlock);
  return report;
}

// Row r of one sweep (in -> mid) and row r - 1 of the next (mid -> out) in one pass over the
// columns: the second takes its row above from the register the first just filled, one load less
// per vector. Both rows come out exactly as two JacobiRow calls would make them; the second row
// reports as Check says. The first row's edges and its last, overlapping vector go first: when out
// is in, the second row overwrites the row below the first's under the first's later loads.
template <RowCheck Check>
inline __attribute__((always_inline)) std::uint64_t JacobiRowPair(int n, const float* in, const float* b, float* mid,
                                                                  float* out, float alpha, float inv, int r) {
  const JacobiRowData first(n, in, b, mid, alpha, inv, r);
  const JacobiRowData second(n, mid, b, out, alpha, inv, r - 1);
  const V8 va = V8{} + alpha, vi = V8{} + inv;
  first.oc[0] = first.Cell(0, 0, 1);
  first.oc[n - 1] = first.Cell(n - 1, n - 2, n - 1);
  const int tailAt = n - 1 - kBlock;
  const V8 tail = first.Cells(tailAt, va, vi);
  std::uint64_t report = 0;
  I8 differs{};
  auto store = [&](int i, V8 v, int block) {
    if constexpr (Check == RowCheck::Overwritten) differs |= (I8)v ^ LoadBits(second.oc + i);
    if constexpr (Check == RowCheck::Blocks) report |= std::uint64_t(AnyBit((I8)v ^ LoadBits(second.xc + i))) << block;
    Store(second.oc + i, v);
  };
  int i = 1, block = 0;
  for (; i + kBlock <= n - 1; i += kBlock, ++block) {
    const V8 v = first.Cells(i, va, vi);
    Store(first.oc + i, v);
    store(i, second.CellsBelow(i, v, va, vi), block);
  }
  if (i < n - 1) {
    Store(first.oc + tailAt, tail);
    store(tailAt, second.Cells(tailAt, va, vi), block);
  }
  auto cell = [&](int c, int left, int right, int blockOf) {
    const float v = second.Cell(c, left, right);
    if constexpr (Check == RowCheck::Overwritten) report |= CellDiffers(&v, second.oc + c);
    if constexpr (Check == RowCheck::Blocks) report |= std::uint64_t(CellDiffers(&v, second.xc + c)) << blockOf;
    second.oc[c] = v;
  };
  cell(0, 0, 1, 0);
  cell(n - 1, n - 2, n - 1, BlockCount(n) - 1);
  if constexpr (Check == RowCheck::Overwritten) report |= AnyBit(differs);
  return report;
}

FLUID_CLONES void JacobiRows(int n, const float* x, const float* b, float* out, float alpha, float beta, int row0,
                             int row1) {
  const float inv = 1.0f / beta;
  for (int j = row0; j < row1; ++j) JacobiRow<RowCheck::None>(n, x, b, out, alpha, inv, j);
}

// Sweeps per wave: the rows in flight of a few sweeps (two buffers and the right-hand side) fit
// in the first-level cache; a longer wave spills them to the second level and runs slower.
constexpr int kWaveSweeps = 8;

// Sweeps g0..g1 - 1 as one wave; sweep s writes buffer s & 1 from the other one (sweep 0 from
// x0). At wave step t sweep s does row t - s, the sweeps in rising order: the rows j - 1..j + 1 it
// reads from sweep s - 1 are done (up to row j + 1 this very step) and not yet overwritten by
// sweep s + 1, which is still below them. The last sweep's rows report as `last` says: an
// Overwritten report is returned, Blocks reports go to marks[j].
inline __attribute__((always_inline)) bool RunWave(int n, const float* x0, float* const buffers[2], const float* b,
                                                    float alpha, float inv, int g0, int g1, RowCheck last,
                                                    std::uint64_t* marks) {
  bool changed = false;
  for (int t = 0; t < n + (g1 - g0) - 1; ++t) {
    const int s0 = std::max(g0, g0 + t - (n - 1)), s1 = std::min(g1 - 1, g0 + t);
    for (int s = s0; s <= s1; ++s) {
      const float* in = s == 0 ? x0 : buffers[(s + 1) & 1];
      const int j = g0 + t - s;
      // Sweeps g0, g0 + 1 go as a pair, then g0 + 2, g0 + 3, ... while both have their row.
      if (s + 1 <= s1 && ((s - g0) & 1) == 0 && n - 2 >= kBlock) {
        const RowCheck check = s + 1 == g1 - 1 ? last : RowCheck::None;
        float* mid = buffers[s & 1];
        float* out = buffers[(s + 1) & 1];
        if (check == RowCheck::Overwritten)
          changed |= JacobiRowPair<RowCheck::Overwritten>(n, in, b, mid, out, alpha, inv, j) != 0;
        else if (check == RowCheck::Blocks)
          marks[j - 1] = JacobiRowPair<RowCheck::Blocks>(n, in, b, mid, out, alpha, inv, j);
        else
          JacobiRowPair<RowCheck::None>(n, in, b, mid, out, alpha, inv, j);
        ++s;
        continue;
      }
      if (s == g1 - 1 && last == RowCheck::Overwritten)
        changed |= JacobiRow<RowCheck::Overwritten>(n, in, b, buffers[s & 1], alpha, inv, j) != 0;
      else if (s == g1 - 1 && last == RowCheck::Blocks)
        marks[j] = JacobiRow<RowCheck::Blocks>(n, in, b, buffers[s & 1], alpha, inv, j);
      else
        JacobiRow<RowCheck::None>(n, in, b, buffers[s & 1], alpha, inv, j);
    }
  }
  return changed;
}

// The cells of block k on row j, each computed exactly as a whole-row sweep computes it; tells
// whether any differs from the cell's value in x (the sweep before).
inline __attribute__((always_inline)) bool JacobiBlock(int n, const float* x, const float* b, float* out, float alpha,
                                                        float inv, int j, int k) {
  const JacobiRowData r(n, x, b, out, alpha, inv, j);
  bool changed = false;
  auto cell = [&](int i, int left, int right) {
    r.oc[i] = r.Cell(i, left, right);
    changed |= CellDiffers(r.oc + i, r.xc + i);
  };
  if (n - 2 >= kBlock) {
    const int i = std::min(1 + kBlock * k, n - 1 - kBlock);
    const V8 v = r.Cells(i, V8{} + alpha, V8{} + inv);
    Store(r.oc + i, v);
    changed = AnyBit((I8)v ^ LoadBits(r.xc + i));
    if (k == 0) cell(0, 0, 1);
    if (k == BlockCount(n) - 1) cell(n - 1, n - 2, n - 1);
    return changed;
  }
  cell(0, 0, 1);
  for (int i = 1; i < n - 1; ++i) cell(i, i - 1, i + 1);
  cell(n - 1, n - 2, n - 1);
  return changed;
}

// Sweeps g0..g1 - 1 as a wave like RunWave, each sweep computing only the blocks whose inputs
// changed in the sweep before: a block none of whose inputs changed (its own row's block and the
// two beside it, the blocks above and below) would come out as x_k there, which equals the
// x_{k-1} its buffer already holds, so it is left alone. maps[0] holds the blocks sweep g0 - 1
// changed; maps[s - g0 + 1] receives sweep s's. Sweep s reads row j + 1 of sweep s - 1's map at
// the wave step that wrote it, like the row itself. Returns whether the last sweep changed any.
inline __attribute__((always_inline)) bool RunSparseWave(int n, float* const buffers[2], const float* b, float alpha,
                                                          float inv, int g0, int g1,
                                                          std::vector<std::uint64_t>* maps) {
  const int blocks = BlockCount(n);
  bool any = false;
  for (int t = 0; t < n + (g1 - g0) - 1; ++t) {
    const int s0 = std::max(g0, g0 + t - (n - 1)), s1 = std::min(g1 - 1, g0 + t);
    for (int s = s0; s <= s1; ++s) {
      const int j = g0 + t - s;
      const std::vector<std::uint64_t>& before = maps[s - g0];
      const std::uint64_t here = before[size_t(j)];
      std::uint64_t todo = here | (here << 1) | (here >> 1);
      if (j > 0) todo |= before[size_t(j - 1)];
      if (j + 1 < n) todo |= before[size_t(j + 1)];
      if (blocks < kMostTrackedBlocks) todo &= (std::uint64_t(1) << blocks) - 1;
      std::uint64_t row = 0;
      while (todo != 0) {
        const int c = __builtin_ctzll(todo);
        todo &= todo - 1;
        if (JacobiBlock(n, buffers[(s + 1) & 1], b, buffers[s & 1], alpha, inv, j, c)) row |= std::uint64_t(1) << c;
      }
      maps[s - g0 + 1][size_t(j)] = row;
      if (s == g1 - 1) any |= row != 0;
    }
  }
  return any;
}

// Where the solve settles (the diffusion, whose right-hand side outweighs the neighbours a
// hundred thousand to one, stops changing within about ten sweeps, only a thin front still
// moving after the first two), the sweeps after the second go block by block, only where
// something can still change, and stop once nothing did: every later sweep would write the same
// bits again, so both buffers already hold what they would after the last sweep. A solve where
// most of the grid keeps changing (the pressure) runs whole waves; one whose last sweep writes
// back exactly the bits it overwrites (a fixed point, or the two-sweep cycle rounding sometimes
// leaves) has come to rest the same way.
FLUID_CLONES int JacobiWave(int n, const float* x0, float* x, float* scratch, const float* b, float alpha, float beta,
                            int sweeps, bool stopAtFixedPoint) {
  const float inv = 1.0f / beta;
  float* const buffers[2] = {scratch, x};
  int done = 0;
  if (stopAtFixedPoint && sweeps > 2 && BlockCount(n) <= kMostTrackedBlocks) {
    // The second sweep marks the blocks where it changed the first one's result.
    std::vector<std::vector<std::uint64_t>> maps(kWaveSweeps + 1, std::vector<std::uint64_t>(static_cast<size_t>(n)));
    done = 2;
    RunWave(n, x0, buffers, b, alpha, inv, 0, done, RowCheck::Blocks, maps[0].data());
    int changedBlocks = 0;
    for (std::uint64_t row : maps[0]) changedBlocks += __builtin_popcountll(row);
    // Block by block pays while at most a quarter of the blocks change.
    if (changedBlocks <= n * BlockCount(n) / 4) {
      while (done < sweeps) {
        const int end = std::min(sweeps, done + kWaveSweeps);
        const bool changed = RunSparseWave(n, buffers, b, alpha, inv, done, end, maps.data());
        maps[0].swap(maps[size_t(end - done)]);
        done = end;
        if (!changed) break;
      }
      return done;
    }
  }
  while (done < sweeps) {
    const int end = std::min(sweeps, done + kWaveSweeps);
    // Sweeps 0 and 1 overwrite no earlier sweep's result (the buffers' old contents are not
    // iterates, unless x0 is x), so only a later sweep can tell.
    const bool check = stopAtFixedPoint && end - 1 >= 2;
    const bool changed = RunWave(n, x0, buffers, b, alpha, inv, done, end, check ? RowCheck::Overwritten : RowCheck::None,
                                 nullptr);
    done = end;
    if (check && !changed) break;
  }
  return done;
}

FLUID_CLONES void DivergenceRows(int n, const float* wx, const float* wy, float* div, float h, int row0, int row1) {
  const V8 vh = V8{} + h;
  for (int j = row0; j < row1; ++j) {
    const float* xc = wx + j * n;
    const float* yd = Row(wy, n, j - 1);
    const float* yu = Row(wy, n, j + 1);
    float* dc = div + j * n;
    dc[0] = ((xc[1] - xc[0]) + (yu[0] - yd[0])) * h;
    int i = 1;
    for (; i + 8 <= n - 1; i += 8)
      Store(dc + i, ((Load(xc + i + 1) - Load(xc + i - 1)) + (Load(yu + i) - Load(yd + i))) * vh);
    for (; i < n - 1; ++i) dc[i] = ((xc[i + 1] - xc[i - 1]) + (yu[i] - yd[i])) * h;
    dc[n - 1] = ((xc[n - 1] - xc[n - 2]) + (yu[n - 1] - yd[n - 1])) * h;
  }
}

FLUID_CLONES void ProjectRows(int n, const float* wx, const float* wy, const float* p, float* ux, float* uy, float h,
                              int row0, int row1) {
  const V8 vh = V8{} + h;
  for (int j = row0; j < row1; ++j) {
    float* oxc = ux + j * n;
    float* oyc = uy + j * n;
    if (j == 0 || j == n - 1) {
      std::memset(oxc, 0, sizeof(float) * n);
      std::memset(oyc, 0, sizeof(float) * n);
      continue;
    }
    const float* xc = wx + j * n;
    const float* yc = wy + j * n;
    const float* pc = p + j * n;
    const float* pd = pc - n;
    const float* pu = pc + n;
    int i = 1;
    for (; i + 8 <= n - 1; i += 8) {
      Store(oxc + i, Load(xc + i) - (Load(pc + i + 1) - Load(pc + i - 1)) * vh);
      Store(oyc + i, Load(yc + i) - (Load(pu + i) - Load(pd + i)) * vh);
    }
    for (; i < n - 1; ++i) {
      oxc[i] = xc[i] - (pc[i + 1] - pc[i - 1]) * h;
      oyc[i] = yc[i] - (pu[i] - pd[i]) * h;
    }
    int first, last;
    WaterSpan(n, j, first, last);
    if (first > last) first = last = n;  // a row with no water: all wall
    std::memset(oxc, 0, sizeof(float) * first);
    std::memset(oyc, 0, sizeof(float) * first);
    if (last + 1 < n) {
      std::memset(oxc + last + 1, 0, sizeof(float) * (n - last - 1));
      std::memset(oyc + last + 1, 0, sizeof(float) * (n - last - 1));
    }
  }
}

// One row of the force spot: the columns' pushes times the row's falloff, added eight at a time.
FLUID_CLONES void AddForceRow(float* ox, float* oy, const float* pushX, const float* pushY, float w, int count) {
  const V8 vw = V8{} + w;
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    Store(ox + i, Load(ox + i) + Load(pushX + i) * vw);
    Store(oy + i, Load(oy + i) + Load(pushY + i) * vw);
  }
  for (; i < count; ++i) {
    ox[i] += pushX[i] * w;
    oy[i] += pushY[i] * w;
  }
}

typedef unsigned char B8 __attribute__((vector_size(8)));
typedef unsigned char B8u __attribute__((vector_size(8), aligned(1), may_alias));
typedef unsigned char B32 __attribute__((vector_size(32)));

FLUID_CLONES void ColorBytesRun(const float* in, unsigned char* out, long count) {
  const V8 zero{}, one = V8{} + 1.0f;
  long k = 0;
  for (; k + 8 <= count; k += 8) {
    V8 v = Load(in + k);
    v = v > zero ? v : zero;  // NaN fails the comparison and becomes 0
    v = v < one ? v : one;
    const I8 rounded = __builtin_convertvector(v * 255.0f + 0.5f, I8);
    // Each lane's low byte, picked by a shuffle (a lane-by-lane narrowing would go through scalar registers).
    const B32 bytes = (B32)rounded;
    *reinterpret_cast<B8u*>(out + k) = __builtin_shufflevector(bytes, bytes, 0, 4, 8, 12, 16, 20, 24, 28);
  }
  for (; k < count; ++k) {
    float v = in[k] > 0.0f ? in[k] : 0.0f;
    v = v < 1.0f ? v : 1.0f;
    out[k] = static_cast<unsigned char>(v * 255.0f + 0.5f);
  }
}

}  // namespace

void FastPasses::ColorBytes(const float* in, unsigned char* out, long count) { ColorBytesRun(in, out, count); }

void FastPasses::Jacobi(const PassFrame& f, const float* x, const float* b, float* out, float alpha, float beta,
                        int row0, int row1) {
  JacobiRows(f.n, x, b, out, alpha, beta, row0, row1);
}

int FastPasses::JacobiSweeps(const PassFrame& f, const float* x0, float* x, float* scratch, const float* b, float alpha,
                             float beta, int sweeps, bool stopAtFixedPoint) {
  return JacobiWave(f.n, x0, x, scratch, b, alpha, beta, sweeps, stopAtFixedPoint);
}

// The force spot falls off as exp(-exponent r^2) = exp(-exponent dx^2) exp(-exponent dy^2), so
// one exponential per column and one per row do; outside the square where it is below float
// resolution the velocity is only copied (nothing to copy when the force is added in place).
void FastPasses::Force(const PassFrame& f, ConstVelocityPlanes in, VelocityPlanes out, int row0, int row1) {
  const int n = f.n;
  const size_t bytes = sizeof(float) * size_t(n) * size_t(row1 - row0);
  if (in.x != out.x) std::memcpy(out.x + row0 * n, in.x + row0 * n, bytes);
  if (in.y != out.y) std::memcpy(out.y + row0 * n, in.y + row0 * n, bytes);
  if (f.forceX == 0.0f && f.forceY == 0.0f) return;
  // Without a falloff the whole surface is pushed.
  const float reach = f.forceExponent > 0.0f ? std::sqrt(17.0f / f.forceExponent) : 2.0f;
  auto cellOf = [n](float s) { return int(std::floor((s + 0.5f) * float(n) - 0.5f)); };
  const int i0 = std::max(0, cellOf(f.forceOriginX - reach)), i1 = std::min(n - 1, cellOf(f.forceOriginX + reach) + 1);
  const int j0 = std::max(row0, cellOf(f.forceOriginY - reach)), j1 = std::min(row1 - 1, cellOf(f.forceOriginY + reach) + 1);
  if (i0 > i1 || j0 > j1) return;
  std::vector<float> columnX(size_t(i1 - i0 + 1)), columnY(columnX.size());
  for (int i = i0; i <= i1; ++i) {
    const float px = (float(i) + 0.5f) / float(n) - 0.5f - f.forceOriginX;
    const float w = std::exp(-f.forceExponent * px * px);
    columnX[size_t(i - i0)] = f.forceX * w;
    columnY[size_t(i - i0)] = f.forceY * w;
  }
  for (int j = j0; j <= j1; ++j) {
    const float py = (float(j) + 0.5f) / float(n) - 0.5f - f.forceOriginY;
    const float w = std::exp(-f.forceExponent * py * py);
    AddForceRow(out.x + j * n + i0, out.y + j * n + i0, columnX.data(), columnY.data(), w, i1 - i0 + 1);
  }
}

void FastPasses::Divergence(const PassFrame& f, ConstVelocityPlanes w, float* div, int row0, int row1) {
  DivergenceRows(f.n, w.x, w.y, div, f.halfInvCell, row0, row1);
}

void FastPasses::Project(const PassFrame& f, ConstVelocityPlanes w, const float* p, VelocityPlanes u, int row0,
                         int row1) {
  ProjectRows(f.n, w.x, w.y, p, u.x, u.y, f.halfInvCell, row0, row1);
}

}  // namespace StableFluids
