// The reference passes: one straightforward loop per pass over every cell, edges handled by
// clamping each neighbour, nothing vectorised. The fast passes are checked against these.
#include <algorithm>
#include <cmath>

#include "marble/fluid/FluidPasses.h"

#if defined(__GNUC__) && !defined(__clang__)
#define FLUID_SCALAR __attribute__((optimize("no-tree-vectorize")))
#else
#define FLUID_SCALAR
#endif

namespace StableFluids {

namespace {

inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Bilinear sample of a plane at cell coordinates (cell centres on integers), clamped to the grid.
FLUID_SCALAR float Sample(const float* plane, int n, float sx, float sy) {
  sx = std::clamp(sx, 0.0f, float(n - 1));
  sy = std::clamp(sy, 0.0f, float(n - 1));
  const int x0 = std::min(int(sx), n - 2), y0 = std::min(int(sy), n - 2);
  const float fx = sx - float(x0), fy = sy - float(y0);
  const float* r0 = plane + y0 * n + x0;
  const float* r1 = r0 + n;
  const float a = r0[0] + (r0[1] - r0[0]) * fx;
  const float b = r1[0] + (r1[1] - r1[0]) * fx;
  return a + (b - a) * fy;
}

}  // namespace

FLUID_SCALAR void ScalarPasses::AdvectVelocity(const PassFrame& f, ConstVelocityPlanes in, VelocityPlanes out,
                                               int row0, int row1) {
  const int n = f.n;
  for (int j = row0; j < row1; ++j)
    for (int i = 0; i < n; ++i) {
      const int c = j * n + i;
      const float sx = float(i) - in.x[c] * f.advectCells;
      const float sy = float(j) - in.y[c] * f.advectCells;
      out.x[c] = Sample(in.x, n, sx, sy);
      out.y[c] = Sample(in.y, n, sx, sy);
    }
}

FLUID_SCALAR void ScalarPasses::Jacobi(const PassFrame& f, const float* x, const float* b, float* out, float alpha,
                                       float beta, int row0, int row1) {
  const int n = f.n;
  for (int j = row0; j < row1; ++j)
    for (int i = 0; i < n; ++i) {
      const float l = x[j * n + Clamp(i - 1, 0, n - 1)];
      const float r = x[j * n + Clamp(i + 1, 0, n - 1)];
      const float d = x[Clamp(j - 1, 0, n - 1) * n + i];
      const float u = x[Clamp(j + 1, 0, n - 1) * n + i];
      out[j * n + i] = (l + r + d + u + alpha * b[j * n + i]) / beta;
    }
}

FLUID_SCALAR void ScalarPasses::Force(const PassFrame& f, ConstVelocityPlanes in, VelocityPlanes out, int row0,
                                      int row1) {
  const int n = f.n;
  for (int j = row0; j < row1; ++j)
    for (int i = 0; i < n; ++i) {
      const float px = (float(i) + 0.5f) / float(n) - 0.5f - f.forceOriginX;
      const float py = (float(j) + 0.5f) / float(n) - 0.5f - f.forceOriginY;
      const float w = std::exp(-f.forceExponent * (px * px + py * py));
      const int c = j * n + i;
      out.x[c] = in.x[c] + f.forceX * w;
      out.y[c] = in.y[c] + f.forceY * w;
    }
}

FLUID_SCALAR void ScalarPasses::Divergence(const PassFrame& f, ConstVelocityPlanes w, float* div, int row0,
                                           int row1) {
  const int n = f.n;
  for (int j = row0; j < row1; ++j)
    for (int i = 0; i < n; ++i) {
      const float dx = w.x[j * n + Clamp(i + 1, 0, n - 1)] - w.x[j * n + Clamp(i - 1, 0, n - 1)];
      const float dy = w.y[Clamp(j + 1, 0, n - 1) * n + i] - w.y[Clamp(j - 1, 0, n - 1) * n + i];
      div[j * n + i] = (dx + dy) * f.halfInvCell;
    }
}

FLUID_SCALAR void ScalarPasses::Project(const PassFrame& f, ConstVelocityPlanes w, const float* p, VelocityPlanes u,
                                        int row0, int row1) {
  const int n = f.n;
  for (int j = row0; j < row1; ++j)
    for (int i = 0; i < n; ++i) {
      const int c = j * n + i;
      int first, last;
      WaterSpan(n, j, first, last);
      if (i < first || i > last || j == 0 || j == n - 1) {
        u.x[c] = u.y[c] = 0.0f;
        continue;
      }
      u.x[c] = w.x[c] - (p[c + 1] - p[c - 1]) * f.halfInvCell;
      u.y[c] = w.y[c] - (p[c + n] - p[c - n]) * f.halfInvCell;
    }
}

// Paint is carried with a Catmull-Rom sample limited to its four nearest texels: sharper than a
// bilinear one, which would blur the veins a little more every frame, and never brighter or
// darker than the paint around it.
FLUID_SCALAR void ScalarPasses::AdvectColor(const PassFrame& f, ConstVelocityPlanes u, const float* in, float* out,
                                            int row0, int row1) {
  const int n = f.n;
  for (int j = row0; j < row1; ++j)
    for (int i = 0; i < n; ++i) {
      const int c = j * n + i;
      float sx = std::clamp(float(i) - u.x[c] * f.advectCells, 0.0f, float(n - 1));
      float sy = std::clamp(float(j) - u.y[c] * f.advectCells, 0.0f, float(n - 1));
      const int x0 = std::min(int(sx), n - 2), y0 = std::min(int(sy), n - 2);
      float wx[4], wy[4];
      CatmullRomWeights(sx - float(x0), wx);
      CatmullRomWeights(sy - float(y0), wy);
      for (int k = 0; k < 4; ++k) {
        float sum = 0.0f;
        for (int b = 0; b < 4; ++b) {
          const float* row = in + Clamp(y0 - 1 + b, 0, n - 1) * n * 4 + k;
          float line = 0.0f;
          for (int a = 0; a < 4; ++a) line += wx[a] * row[Clamp(x0 - 1 + a, 0, n - 1) * 4];
          sum += wy[b] * line;
        }
        const float* r0 = in + (y0 * n + x0) * 4 + k;
        const float* r1 = r0 + n * 4;
        const float lo = std::min(std::min(r0[0], r0[4]), std::min(r1[0], r1[4]));
        const float hi = std::max(std::max(r0[0], r0[4]), std::max(r1[0], r1[4]));
        out[c * 4 + k] = std::clamp(sum, lo, hi);
      }
    }
}

FLUID_SCALAR void ScalarPasses::CorrectColor(const PassFrame& f, ConstVelocityPlanes u, const float* before,
                                             const float* ahead, float* out, int row0, int row1) {
  const int n = f.n;
  auto cellOf = [n](float s, int& c0, float& frac) {
    s = std::clamp(s, 0.0f, float(n - 1));
    c0 = std::min(int(s), n - 2);
    frac = s - float(c0);
  };
  for (int j = row0; j < row1; ++j)
    for (int i = 0; i < n; ++i) {
      const int c = j * n + i;
      const float mx = u.x[c] * f.advectCells, my = u.y[c] * f.advectCells;
      int bx, by, ax, ay;
      float bfx, bfy, afx, afy;
      cellOf(float(i) - mx, bx, bfx);
      cellOf(float(j) - my, by, bfy);
      cellOf(float(i) + mx, ax, afx);
      cellOf(float(j) + my, ay, afy);
      const float* from0 = before + (by * n + bx) * 4;
      const float* from1 = from0 + n * 4;
      const float* to0 = ahead + (ay * n + ax) * 4;
      const float* to1 = to0 + n * 4;
      float lost[4], lo[4], hi[4], scale = 1.0f;
      for (int k = 0; k < 4; ++k) {
        lo[k] = std::min(std::min(from0[k], from0[4 + k]), std::min(from1[k], from1[4 + k]));
        hi[k] = std::max(std::max(from0[k], from0[4 + k]), std::max(from1[k], from1[4 + k]));
        const float a = to0[k] + (to0[4 + k] - to0[k]) * afx, b = to1[k] + (to1[4 + k] - to1[k]) * afx;
        const float back = a + (b - a) * afy;
        lost[k] = kColorCorrection * (before[c * 4 + k] - back);
        const float now = ahead[c * 4 + k];
        const float room = lost[k] > 0.0f ? hi[k] - now : now - lo[k];
        scale = std::min(scale, (room + kColorSlack) / (std::abs(lost[k]) + kColorSlack));
      }
      for (int k = 0; k < 4; ++k) out[c * 4 + k] = std::clamp(ahead[c * 4 + k] + scale * lost[k], lo[k], hi[k]);
    }
}

FLUID_SCALAR void ScalarPasses::RestrictResidual(int n, const float* p, const float* b, float invH2, float* coarse) {
  const int m = n / 2;
  auto residual = [&](int i, int j) {
    const float l = p[j * n + Clamp(i - 1, 0, n - 1)], r = p[j * n + Clamp(i + 1, 0, n - 1)];
    const float d = p[Clamp(j - 1, 0, n - 1) * n + i], u = p[Clamp(j + 1, 0, n - 1) * n + i];
    return b[j * n + i] - ((l + r + d + u) - 4.0f * p[j * n + i]) * invH2;
  };
  for (int J = 0; J < m; ++J)
    for (int I = 0; I < m; ++I)
      coarse[J * m + I] = ((residual(2 * I, 2 * J) + residual(2 * I + 1, 2 * J)) +
                           (residual(2 * I, 2 * J + 1) + residual(2 * I + 1, 2 * J + 1))) * 0.25f;
}

// Fine cell 2I + a lies a quarter of a coarse cell from coarse centre I, towards I - 1 (a = 0) or
// I + 1 (a = 1): weights 3/4 and 1/4 along each axis.
FLUID_SCALAR void ScalarPasses::ProlongAdd(int n, const float* coarse, float* p) {
  const int m = n / 2;
  for (int j = 0; j < n; ++j) {
    const int J = j / 2, Jn = Clamp(j % 2 == 0 ? J - 1 : J + 1, 0, m - 1);
    for (int i = 0; i < n; ++i) {
      const int I = i / 2, In = Clamp(i % 2 == 0 ? I - 1 : I + 1, 0, m - 1);
      const float near = coarse[J * m + I] * 0.75f + coarse[J * m + In] * 0.25f;
      const float far = coarse[Jn * m + I] * 0.75f + coarse[Jn * m + In] * 0.25f;
      p[j * n + i] += near * 0.75f + far * 0.25f;
    }
  }
}

}  // namespace StableFluids
