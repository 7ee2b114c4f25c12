// The passes with each row's interior in SIMD vectors of eight floats (SimdVectors.h): every row
// loop has its AVX2 build and its portable one, picked by the processor's path. Nothing here asks
// for a fused multiply-add, so both builds give the same bits; results match the reference passes
// up to float rounding.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "marble/fluid/FluidPasses.h"
#include "marble/fluid/SimdVectors.h"

namespace StableFluids {

namespace {

using namespace simd;

// Cells in a vector.
constexpr int kBlock = 8;

inline bool CellDiffers(const float* a, const float* b) { return std::bit_cast<std::uint32_t>(*a) != std::bit_cast<std::uint32_t>(*b); }

// What a row of a sweep reports: nothing, or whether any cell's new bits differ from the bits it
// overwrites.
enum class RowCheck { None, Overwritten };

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
  std::uint64_t report = 0;
  auto cell = [&](int i, int left, int right) {
    const float v = r.Cell(i, left, right);
    if constexpr (Check == RowCheck::Overwritten) report |= CellDiffers(&v, r.oc + i);
    r.oc[i] = v;
  };
  cell(0, 0, 1);
  if (n - 2 >= kBlock) {
    const V8 va = V8{} + alpha, vi = V8{} + inv;
    I8 differs{};
    auto vector = [&](int i) {
      const V8 v = r.Cells(i, va, vi);
      if constexpr (Check == RowCheck::Overwritten) differs |= (I8)v ^ LoadBits(r.oc + i);
      Store(r.oc + i, v);
    };
    int i = 1;
    for (; i + kBlock <= n - 1; i += kBlock) vector(i);
    if (i < n - 1) vector(n - 1 - kBlock);
    if constexpr (Check == RowCheck::Overwritten) report |= AnyBit(differs);
  } else {
    for (int i = 1; i < n - 1; ++i) cell(i, i - 1, i + 1);
  }
  cell(n - 1, n - 2, n - 1);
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
  auto store = [&](int i, V8 v) {
    if constexpr (Check == RowCheck::Overwritten) differs |= (I8)v ^ LoadBits(second.oc + i);
    Store(second.oc + i, v);
  };
  int i = 1;
  for (; i + kBlock <= n - 1; i += kBlock) {
    const V8 v = first.Cells(i, va, vi);
    Store(first.oc + i, v);
    store(i, second.CellsBelow(i, v, va, vi));
  }
  if (i < n - 1) {
    Store(first.oc + tailAt, tail);
    store(tailAt, second.Cells(tailAt, va, vi));
  }
  auto cell = [&](int c, int left, int right) {
    const float v = second.Cell(c, left, right);
    if constexpr (Check == RowCheck::Overwritten) report |= CellDiffers(&v, second.oc + c);
    second.oc[c] = v;
  };
  cell(0, 0, 1);
  cell(n - 1, n - 2, n - 1);
  if constexpr (Check == RowCheck::Overwritten) report |= AnyBit(differs);
  return report;
}

template <class Isa>
FLUID_INLINE void JacobiRowsBody(int n, const float* x, const float* b, float* out, float alpha, float beta, int row0,
                             int row1) {
  const float inv = 1.0f / beta;
  for (int j = row0; j < row1; ++j) JacobiRow<RowCheck::None>(n, x, b, out, alpha, inv, j);
}
FLUID_BUILDS(JacobiRows, JacobiRowsBody)

// Sweeps per wave: the rows in flight of a few sweeps (two buffers and the right-hand side) fit
// in the first-level cache; a longer wave spills them to the second level and runs slower.
constexpr int kWaveSweeps = 8;

// Sweeps g0..g1 - 1 as one wave; sweep s writes buffer s & 1 from the other one (sweep 0 from
// x0). At wave step t sweep s does row t - s, the sweeps in rising order: the rows j - 1..j + 1 it
// reads from sweep s - 1 are done (up to row j + 1 this very step) and not yet overwritten by
// sweep s + 1, which is still below them. The last sweep's rows report as `last` says; the
// report is returned.
inline __attribute__((always_inline)) bool RunWave(int n, const float* x0, float* const buffers[2], const float* b,
                                                    float alpha, float inv, int g0, int g1, RowCheck last) {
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
        else
          JacobiRowPair<RowCheck::None>(n, in, b, mid, out, alpha, inv, j);
        ++s;
        continue;
      }
      if (s == g1 - 1 && last == RowCheck::Overwritten)
        changed |= JacobiRow<RowCheck::Overwritten>(n, in, b, buffers[s & 1], alpha, inv, j) != 0;
      else
        JacobiRow<RowCheck::None>(n, in, b, buffers[s & 1], alpha, inv, j);
    }
  }
  return changed;
}

// Spans along a row, one bit each, for telling which parts of a row a settling sweep changed:
// span k holds cells 4k + 1..4k + 4 (half a vector; the last may be shorter), cell 0 belongs to
// span 0 and the row's last cell to the last span. Half a vector is about as wide as the front
// that still moves after the first sweeps, so a span's neighbours are not recomputed for
// nothing as often as a whole vector's would be. Rows of up to 64 spans (258 cells) are
// tracked; longer rows always run whole sweeps.
constexpr int kSpan = 4;
constexpr int kMostTrackedSpans = 64;
inline int SpanCount(int n) { return std::max(1, (n - 2 + kSpan - 1) / kSpan); }
inline std::uint64_t AllSpans(int n) {
  return SpanCount(n) < kMostTrackedSpans ? (std::uint64_t(1) << SpanCount(n)) - 1 : ~std::uint64_t(0);
}

// Which quarters (four cells each) of two vectors have any bit set, as bits 0..3 (the first
// vector's low and high half, then the second's): the halves are paired in one vector first,
// so one comparison and one pair of lanes cross to the integer side.
inline __attribute__((always_inline)) std::uint64_t QuartersWithBits(I8 v0, I8 v1) {
  const L4 d0 = (L4)v0, d1 = (L4)v1;
  const L4 halves = __builtin_shufflevector(d0, d1, 0, 4, 2, 6) | __builtin_shufflevector(d0, d1, 1, 5, 3, 7);
  const L4 bits = (halves != 0) & L4{1, 4, 2, 8};
  const L2 lo = {bits[0], bits[1]}, hi = {bits[2], bits[3]};
  const L2 both = lo | hi;
  return std::uint64_t(both[0] | both[1]);
}

// The spans touched by the marked quarters of cells from i on (quarter q = cells i + 4q..
// i + 4q + 3): one span each where i starts a span, else the two each one straddles.
inline std::uint64_t SpansOfQuarters(std::uint64_t quarters, int i) {
  const int s0 = (i - 1) / kSpan;
  const std::uint64_t spans = quarters << s0;
  return (i - 1) % kSpan == 0 ? spans : spans | (quarters << (s0 + 1));
}

// The bits of the vector from cell i on that differ between two rows.
inline __attribute__((always_inline)) I8 BitsApart(const float* before, const float* after, int i) {
  return LoadBits(after + i) ^ LoadBits(before + i);
}

// The spans where row `after` differs from row `before` in any bit.
inline __attribute__((always_inline)) std::uint64_t ChangedSpans(int n, const float* before, const float* after) {
  if (n - 2 < 2 * kBlock) {
    std::uint64_t changed = 0;
    for (int c = 0; c < n; ++c)
      if (CellDiffers(after + c, before + c))
        changed |= std::uint64_t(1) << std::clamp((c - 1) / kSpan, 0, SpanCount(n) - 1);
    return changed;
  }
  std::uint64_t changed = 0;
  int i = 1;
  for (; i + 2 * kBlock <= n - 1; i += 2 * kBlock)
    changed |= QuartersWithBits(BitsApart(before, after, i), BitsApart(before, after, i + kBlock))
               << (i - 1) / kSpan;
  // The rest, under two vectors: the last two vectors of the row, overlapping what is done.
  if (i < n - 1) {
    const int last = n - 1 - 2 * kBlock;
    changed |= SpansOfQuarters(QuartersWithBits(BitsApart(before, after, last), BitsApart(before, after, last + kBlock)),
                               last);
  }
  changed |= std::uint64_t(CellDiffers(after, before));
  changed |= std::uint64_t(CellDiffers(after + n - 1, before + n - 1)) << (SpanCount(n) - 1);
  return changed;
}

// Two vectors of row j from span c on (moved left where the row ends sooner) and the edge cells
// among them, computed as a whole-row sweep computes them: a short run costs little more than one
// vector, and the edges of a sparse row are where the branches go wrong. Returns the spans among
// them whose new bits differ from x. Rows of at least two vectors only.
inline __attribute__((always_inline)) std::uint64_t JacobiSpanChunk(int n, const JacobiRowData& r, V8 va, V8 vi,
                                                                     int c) {
  const int i = std::min(1 + kSpan * c, n - 1 - 2 * kBlock);
  const V8 v0 = r.Cells(i, va, vi), v1 = r.Cells(i + kBlock, va, vi);
  Store(r.oc + i, v0);
  Store(r.oc + i + kBlock, v1);
  std::uint64_t changed =
      SpansOfQuarters(QuartersWithBits((I8)v0 ^ LoadBits(r.xc + i), (I8)v1 ^ LoadBits(r.xc + i + kBlock)), i);
  if (i == 1) {
    r.oc[0] = r.Cell(0, 0, 1);
    changed |= std::uint64_t(CellDiffers(r.oc, r.xc));
  }
  if (i + 2 * kBlock == n - 1) {
    r.oc[n - 1] = r.Cell(n - 1, n - 2, n - 1);
    changed |= std::uint64_t(CellDiffers(r.oc + n - 1, r.xc + n - 1)) << (SpanCount(n) - 1);
  }
  return changed;
}

// The spans of row j in todo (and a few beside them), computed as a whole-row sweep computes
// them; returns the computed spans that changed. A row shorter than two vectors goes whole.
inline __attribute__((always_inline)) std::uint64_t JacobiSpans(int n, const float* x, const float* b, float* out,
                                                                 float alpha, float inv, int j, std::uint64_t todo) {
  if (n - 2 < 2 * kBlock) {
    JacobiRow<RowCheck::None>(n, x, b, out, alpha, inv, j);
    return ChangedSpans(n, x + j * n, out + j * n);
  }
  const JacobiRowData r(n, x, b, out, alpha, inv, j);
  const V8 va = V8{} + alpha, vi = V8{} + inv;
  // Spans one chunk covers from its first on.
  constexpr int kChunk = 2 * kBlock / kSpan;
  const std::uint64_t chunk = (std::uint64_t(1) << kChunk) - 1;
  // A settling row mostly has one short front near each end of its water: the chunks at its
  // first and last spans to do cover them without a loop whose count the processor must guess
  // (where the two overlap, the cells in both come out the same twice).
  const int first = __builtin_ctzll(todo), last = std::max(63 - __builtin_clzll(todo) - (kChunk - 1), 0);
  std::uint64_t changed = JacobiSpanChunk(n, r, va, vi, first) | JacobiSpanChunk(n, r, va, vi, last);
  todo &= ~((chunk << first) | (chunk << last));
  while (todo != 0) {
    const int c = __builtin_ctzll(todo);
    changed |= JacobiSpanChunk(n, r, va, vi, c);
    todo &= ~(chunk << c);
  }
  return changed;
}

// Sweeps g0..g1 - 1 as a wave like RunWave, each sweep computing only the spans whose inputs
// changed in the sweep before: a span none of whose inputs changed (its own row's span and the
// two beside it, the spans above and below) would come out as x_k there, which equals the
// x_{k-1} its buffer already holds, so it is left alone. maps[0] holds the spans sweep g0 - 1
// changed; maps[s - g0 + 1] receives sweep s's. Sweep s reads row j + 1 of sweep s - 1's map at
// the wave step that wrote it, like the row itself. Returns whether the last sweep changed any.
inline __attribute__((always_inline)) std::uint64_t SparseRow(int n, float* const buffers[2], const float* b,
                                                               float alpha, float inv, int s, int j,
                                                               const std::uint64_t* before) {
  const std::uint64_t here = before[j];
  std::uint64_t todo = here | (here << 1) | (here >> 1);
  if (j > 0) todo |= before[j - 1];
  if (j + 1 < n) todo |= before[j + 1];
  todo &= AllSpans(n);
  return todo == 0 ? 0 : JacobiSpans(n, buffers[(s + 1) & 1], b, buffers[s & 1], alpha, inv, j, todo);
}

inline __attribute__((always_inline)) bool RunSparseWave(int n, float* const buffers[2], const float* b, float alpha,
                                                          float inv, int g0, int g1,
                                                          std::vector<std::uint64_t>* maps) {
  bool any = false;
  for (int t = 0; t < n + (g1 - g0) - 1; ++t) {
    const int s0 = std::max(g0, g0 + t - (n - 1)), s1 = std::min(g1 - 1, g0 + t);
    for (int s = s0; s <= s1; ++s) {
      const int j = g0 + t - s;
      const std::uint64_t row = SparseRow(n, buffers, b, alpha, inv, s, j, maps[s - g0].data());
      maps[s - g0 + 1][size_t(j)] = row;
      if (s == g1 - 1) any |= row != 0;
    }
  }
  return any;
}

// Step t of sweeps 0 and 1 as RunWave takes it: row t of the first, row t - 1 of the second (the
// spans where it changed the first's row into marks[t - 1] when asked: run over the two rows just
// written, still in the first-level cache, this costs less than telling the spans apart inside
// the sweep's own loop, which is short of registers for it).
inline __attribute__((always_inline)) void FirstTwoSweepsStep(int n, const float* x0, float* const buffers[2],
                                                               const float* b, float alpha, float inv, int t,
                                                               bool mark, std::uint64_t* marks) {
  if (t == 0) {
    JacobiRow<RowCheck::None>(n, x0, b, buffers[0], alpha, inv, 0);
    return;
  }
  if (t == n)
    JacobiRow<RowCheck::None>(n, buffers[0], b, buffers[1], alpha, inv, n - 1);
  else if (n - 2 < kBlock) {
    JacobiRow<RowCheck::None>(n, x0, b, buffers[0], alpha, inv, t);
    JacobiRow<RowCheck::None>(n, buffers[0], b, buffers[1], alpha, inv, t - 1);
  } else {
    JacobiRowPair<RowCheck::None>(n, x0, b, buffers[0], buffers[1], alpha, inv, t);
  }
  if (mark) marks[t - 1] = ChangedSpans(n, buffers[0] + (t - 1) * n, buffers[1] + (t - 1) * n);
}

// Rows of the second sweep looked at before the solve picks span by span or whole sweeps: the
// later sweeps trail this far behind, so the fewer, the warmer the rows they find (32 rows
// measured a little slower than 4).
constexpr int kRowsToJudge = 4;

// Wave step t of the sweeps after the first two: sweep s does row t - s, span by span; the last
// sweep's changes go to *changed.
inline __attribute__((always_inline)) void SettlingStep(int n, float* const buffers[2], const float* b, float alpha,
                                                        float inv, int g1, int t, std::vector<std::uint64_t>* maps,
                                                        bool* changed) {
  for (int s = 2; s < g1; ++s) {
    const int j = t - s;
    if (j < 0) break;
    if (j >= n) continue;
    const std::uint64_t row = SparseRow(n, buffers, b, alpha, inv, s, j, maps[s - 2].data());
    maps[s - 1][size_t(j)] = row;
    if (s == g1 - 1) *changed |= row != 0;
  }
}

// Sweeps 0..g1 - 1 in one wave: sweeps 0 and 1 whole (as RunWave runs them, the second marking
// its changed spans in maps[0]), the later ones span by span as RunSparseWave runs them, a
// few rows behind, so the rows the first two just wrote are still in the first-level cache.
// Once the second sweep has done its first rows it tells whether span by span pays (at most a
// quarter of them changed); if not, the rest of the first two sweeps runs without marks and none
// of the later ones has begun. Returns the sweeps run; *changed tells whether the last changed anything
// (always true after whole sweeps only).
inline __attribute__((always_inline)) int RunSettlingWave(int n, const float* x0, float* const buffers[2],
                                                           const float* b, float alpha, float inv, int g1,
                                                           std::vector<std::uint64_t>* maps, bool* changed) {
  const int judged = std::min(n, kRowsToJudge), lag = judged - 1;
  bool sparse = true;
  *changed = false;
  std::uint64_t* marks = maps[0].data();
  for (int t = 0; t <= n; ++t) {
    FirstTwoSweepsStep(n, x0, buffers, b, alpha, inv, t, sparse, marks);
    if (t == judged) {
      int changedSpans = 0;
      for (int j = 0; j < judged; ++j) changedSpans += __builtin_popcountll(marks[j]);
      sparse = changedSpans <= judged * SpanCount(n) / 4;
      if (!sparse) *changed = true;
    }
    if (sparse) SettlingStep(n, buffers, b, alpha, inv, g1, t - lag, maps, changed);
  }
  if (!sparse) return 2;
  // The later sweeps' last rows, the first two done.
  for (int t = n + 1; t < n + g1 + lag; ++t) SettlingStep(n, buffers, b, alpha, inv, g1, t - lag, maps, changed);
  return g1;
}

// Where the solve settles (the diffusion, whose right-hand side outweighs the neighbours a
// hundred thousand to one, stops changing within about ten sweeps, only a thin front still
// moving after the first two), the sweeps after the second go span by span, only where
// something can still change, and stop once nothing did: every later sweep would write the same
// bits again, so both buffers already hold what they would after the last sweep. A solve where
// most of the grid keeps changing (the pressure) runs whole waves; one whose last sweep writes
// back exactly the bits it overwrites (a fixed point, or the two-sweep cycle rounding sometimes
// leaves) has come to rest the same way.
template <class Isa>
FLUID_INLINE int JacobiWaveBody(int n, const float* x0, float* x, float* scratch, const float* b, float alpha, float beta,
                            int sweeps, bool stopAtFixedPoint) {
  const float inv = 1.0f / beta;
  float* const buffers[2] = {scratch, x};
  int done = 0;
  if (stopAtFixedPoint && sweeps > 2 && SpanCount(n) <= kMostTrackedSpans) {
    // The second sweep marks the spans where it changed the first one's result.
    std::vector<std::vector<std::uint64_t>> maps(kWaveSweeps + 1, std::vector<std::uint64_t>(static_cast<size_t>(n)));
    bool changed = false;
    done = RunSettlingWave(n, x0, buffers, b, alpha, inv, std::min(sweeps, 2 + kWaveSweeps), maps.data(), &changed);
    if (done > 2) {
      maps[0].swap(maps[size_t(done - 2)]);
      while (changed && done < sweeps) {
        const int end = std::min(sweeps, done + kWaveSweeps);
        changed = RunSparseWave(n, buffers, b, alpha, inv, done, end, maps.data());
        maps[0].swap(maps[size_t(end - done)]);
        done = end;
      }
      return done;
    }
  }
  while (done < sweeps) {
    const int end = std::min(sweeps, done + kWaveSweeps);
    // Sweeps 0 and 1 overwrite no earlier sweep's result (the buffers' old contents are not
    // iterates, unless x0 is x), so only a later sweep can tell.
    const bool check = stopAtFixedPoint && end - 1 >= 2;
    const bool changed = RunWave(n, x0, buffers, b, alpha, inv, done, end, check ? RowCheck::Overwritten : RowCheck::None);
    done = end;
    if (check && !changed) break;
  }
  return done;
}
FLUID_BUILDS(JacobiWave, JacobiWaveBody)

template <class Isa>
FLUID_INLINE void DivergenceRowsBody(int n, const float* wx, const float* wy, float* div, float h, int row0, int row1) {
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
FLUID_BUILDS(DivergenceRows, DivergenceRowsBody)

template <class Isa>
FLUID_INLINE void ProjectRowsBody(int n, const float* wx, const float* wy, const float* p, float* ux, float* uy, float h,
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
FLUID_BUILDS(ProjectRows, ProjectRowsBody)

// One row of the force spot: the columns' pushes times the row's falloff, added eight at a time.
template <class Isa>
FLUID_INLINE void AddForceRowBody(float* ox, float* oy, const float* pushX, const float* pushY, float w, int count) {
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
FLUID_BUILDS(AddForceRow, AddForceRowBody)

template <class Isa>
FLUID_INLINE void ColorBytesRunBody(const float* in, unsigned char* out, long count) {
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
FLUID_BUILDS(ColorBytesRun, ColorBytesRunBody)

// The residual of two fine rows at a time, then each 2 x 2 block's mean: the rows' neighbouring
// cells summed lane by lane, in the reference's order, so the result has its bits.
template <class Isa>
FLUID_INLINE void RestrictResidualBody(int n, const float* p, const float* b, float invH2, float* coarse) {
  const int m = n / 2;
  std::vector<float> rows(2 * size_t(n));
  const V8 vh = Splat(invH2), four = Splat(4.0f);
  for (int J = 0; J < m; ++J) {
    for (int a = 0; a < 2; ++a) {
      const int j = 2 * J + a;
      const float* pc = p + j * n;
      const float* pd = Row(p, n, j - 1);
      const float* pu = Row(p, n, j + 1);
      const float* bc = b + j * n;
      float* r = rows.data() + a * n;
      auto cell = [&](int i, int left, int right) {
        r[i] = bc[i] - ((pc[left] + pc[right] + pd[i] + pu[i]) - 4.0f * pc[i]) * invH2;
      };
      cell(0, 0, 1);
      int i = 1;
      for (; i + kLanes <= n - 1; i += kLanes)
        Store(r + i, Load(bc + i) - ((Load(pc + i - 1) + Load(pc + i + 1) + Load(pd + i) + Load(pu + i)) - four * Load(pc + i)) * vh);
      for (; i < n - 1; ++i) cell(i, i - 1, i + 1);
      cell(n - 1, n - 2, n - 1);
    }
    const float* r0 = rows.data();
    const float* r1 = r0 + n;
    float* out = coarse + J * m;
    int I = 0;
    for (; 2 * I + kLanes <= n; I += 4) {
      const V8 top = Load(r0 + 2 * I), bottom = Load(r1 + 2 * I);
      const V4 t = __builtin_shufflevector(top, top, 0, 2, 4, 6) + __builtin_shufflevector(top, top, 1, 3, 5, 7);
      const V4 u = __builtin_shufflevector(bottom, bottom, 0, 2, 4, 6) + __builtin_shufflevector(bottom, bottom, 1, 3, 5, 7);
      Store4(out + I, (t + u) * 0.25f);
    }
    for (; I < m; ++I) out[I] = ((r0[2 * I] + r0[2 * I + 1]) + (r1[2 * I] + r1[2 * I + 1])) * 0.25f;
  }
}
FLUID_BUILDS(RestrictResidualRows, RestrictResidualBody)

// Each fine row from its two nearest coarse rows, each of them first spread along the row (fine
// cell 2I takes 3/4 of coarse cell I and 1/4 of I - 1, cell 2I + 1 of I + 1), in the reference's
// order.
template <class Isa>
FLUID_INLINE void ProlongAddBody(int n, const float* coarse, float* p) {
  const int m = n / 2;
  std::vector<float> spread(2 * size_t(n));
  auto spreadRow = [&](const float* c, float* out) {
    auto one = [&](int i) {
      const int I = i / 2, other = std::clamp(i % 2 == 0 ? I - 1 : I + 1, 0, m - 1);
      out[i] = c[I] * 0.75f + c[other] * 0.25f;
    };
    one(0);
    one(1);
    int I = 1;
    for (; I + 4 <= m - 1; I += 4) {
      const V4 centre = Load4(c + I), left = Load4(c + I - 1), right = Load4(c + I + 1);
      const V4 even = centre * 0.75f + left * 0.25f, odd = centre * 0.75f + right * 0.25f;
      Store(out + 2 * I, __builtin_shufflevector(even, odd, 0, 4, 1, 5, 2, 6, 3, 7));
    }
    for (; I < m; ++I) {
      one(2 * I);
      one(2 * I + 1);
    }
  };
  float* near = spread.data();
  float* far = near + n;
  const V8 three = Splat(0.75f), one = Splat(0.25f);
  for (int j = 0; j < n; ++j) {
    const int J = j / 2, other = std::clamp(j % 2 == 0 ? J - 1 : J + 1, 0, m - 1);
    spreadRow(coarse + J * m, near);
    spreadRow(coarse + other * m, far);
    float* row = p + j * n;
    int i = 0;
    for (; i + kLanes <= n; i += kLanes) Store(row + i, Load(row + i) + (Load(near + i) * three + Load(far + i) * one));
    for (; i < n; ++i) row[i] += near[i] * 0.75f + far[i] * 0.25f;
  }
}
FLUID_BUILDS(ProlongAddRows, ProlongAddBody)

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

void FastPasses::RestrictResidual(int n, const float* p, const float* b, float invH2, float* coarse) {
  RestrictResidualRows(n, p, b, invH2, coarse);
}

void FastPasses::ProlongAdd(int n, const float* coarse, float* p) { ProlongAddRows(n, coarse, p); }

}  // namespace StableFluids
