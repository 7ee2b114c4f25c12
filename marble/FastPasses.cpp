// The passes with each row's interior in SIMD vectors of eight floats. The vectors are the
// compiler's portable vector types, so the same source builds for any processor; on x86 every
// row loop is compiled twice, for AVX2 and for the baseline, and the loader picks the clone the
// processor can run. The AVX2 clone is picked by the processor's features (x86-64-v3: AVX2, FMA),
// not by its model, so AMD processors get it too. Results match the reference passes up to float
// rounding.
#pragma GCC diagnostic ignored "-Wpsabi"  // the vectors never cross a call that is not inlined

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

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

// One row of a Jacobi sweep: out = (left + right + down + up + alpha b) / beta.
inline __attribute__((always_inline)) void JacobiRow(int n, const float* x, const float* b, float* out, float alpha,
                                                     float inv, int j) {
  const V8 va = V8{} + alpha, vi = V8{} + inv;
  const float* xc = x + j * n;
  const float* xd = Row(x, n, j - 1);
  const float* xu = Row(x, n, j + 1);
  const float* bc = b + j * n;
  float* oc = out + j * n;
  oc[0] = (xc[0] + xc[1] + xd[0] + xu[0] + alpha * bc[0]) * inv;
  // Single cells up to a 32-byte boundary of the output row, so no vector store splits a line.
  int i = 1;
  for (; i < n - 1 && (reinterpret_cast<uintptr_t>(oc + i) & 31) != 0; ++i)
    oc[i] = (xc[i - 1] + xc[i + 1] + xd[i] + xu[i] + alpha * bc[i]) * inv;
  for (; i + 8 <= n - 1; i += 8)
    Store(oc + i, (Load(xc + i - 1) + Load(xc + i + 1) + Load(xd + i) + Load(xu + i) + va * Load(bc + i)) * vi);
  for (; i < n - 1; ++i) oc[i] = (xc[i - 1] + xc[i + 1] + xd[i] + xu[i] + alpha * bc[i]) * inv;
  oc[n - 1] = (xc[n - 2] + xc[n - 1] + xd[n - 1] + xu[n - 1] + alpha * bc[n - 1]) * inv;
}

FLUID_CLONES void JacobiRows(int n, const float* x, const float* b, float* out, float alpha, float beta, int row0,
                             int row1) {
  const float inv = 1.0f / beta;
  for (int j = row0; j < row1; ++j) JacobiRow(n, x, b, out, alpha, inv, j);
}

// Sweeps per wave: the rows in flight of a few sweeps (two buffers and the right-hand side) fit
// in the first-level cache; a longer wave spills them to the second level and runs slower.
constexpr int kWaveSweeps = 8;

// Sweep s writes buffer s & 1 from the other one. At wave step t sweep s does row t - s, the
// sweeps in rising order: the rows j - 1..j + 1 it reads from sweep s - 1 are done (up to row
// j + 1 this very step) and not yet overwritten by sweep s + 1, which is still below them.
FLUID_CLONES void JacobiWave(int n, float* x, float* scratch, const float* b, float alpha, float beta, int sweeps) {
  const float inv = 1.0f / beta;
  float* const buffers[2] = {scratch, x};
  const int group = kWaveSweeps;
  for (int g0 = 0; g0 < sweeps; g0 += group) {
    const int g1 = std::min(sweeps, g0 + group);
    for (int t = 0; t < n + (g1 - g0) - 1; ++t) {
      const int s0 = std::max(g0, g0 + t - (n - 1)), s1 = std::min(g1 - 1, g0 + t);
      for (int s = s0; s <= s1; ++s) JacobiRow(n, buffers[(s + 1) & 1], b, buffers[s & 1], alpha, inv, g0 + t - s);
    }
  }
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

}  // namespace

void FastPasses::Jacobi(const PassFrame& f, const float* x, const float* b, float* out, float alpha, float beta,
                        int row0, int row1) {
  JacobiRows(f.n, x, b, out, alpha, beta, row0, row1);
}

void FastPasses::JacobiSweeps(const PassFrame& f, float* x, float* scratch, const float* b, float alpha, float beta,
                              int sweeps) {
  JacobiWave(f.n, x, scratch, b, alpha, beta, sweeps);
}

// The force spot falls off as exp(-exponent r^2); outside the square where it is below float
// resolution the velocity is only copied.
void FastPasses::Force(const PassFrame& f, ConstVelocityPlanes in, VelocityPlanes out, int row0, int row1) {
  const int n = f.n;
  const size_t bytes = sizeof(float) * size_t(n) * size_t(row1 - row0);
  std::memcpy(out.x + row0 * n, in.x + row0 * n, bytes);
  std::memcpy(out.y + row0 * n, in.y + row0 * n, bytes);
  if (f.forceX == 0.0f && f.forceY == 0.0f) return;
  // Without a falloff the whole surface is pushed.
  const float reach = f.forceExponent > 0.0f ? std::sqrt(17.0f / f.forceExponent) : 2.0f;
  auto cellOf = [n](float s) { return int(std::floor((s + 0.5f) * float(n) - 0.5f)); };
  const int i0 = std::max(0, cellOf(f.forceOriginX - reach)), i1 = std::min(n - 1, cellOf(f.forceOriginX + reach) + 1);
  const int j0 = std::max(row0, cellOf(f.forceOriginY - reach)), j1 = std::min(row1 - 1, cellOf(f.forceOriginY + reach) + 1);
  for (int j = j0; j <= j1; ++j) {
    const float py = (float(j) + 0.5f) / float(n) - 0.5f - f.forceOriginY;
    for (int i = i0; i <= i1; ++i) {
      const float px = (float(i) + 0.5f) / float(n) - 0.5f - f.forceOriginX;
      const float w = std::exp(-f.forceExponent * (px * px + py * py));
      out.x[j * n + i] += f.forceX * w;
      out.y[j * n + i] += f.forceY * w;
    }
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
