#pragma once
// The passes of one stable-fluids frame on a square grid of n x n cells, row-major, row 0 at the
// bottom. Velocity lives in two planes (x and y components) in surface units (the surface is 1
// wide) per second; pressure and divergence in one plane each; colour as RGBA floats, four per
// cell. Every pass takes the rows [row0, row1) it writes, so a caller can split a pass over
// threads; a pass only reads its input planes, so the rows are independent.
//
// Two sets exist: ScalarPasses is the plain reference (one loop over every cell, nothing
// vectorised), FastPasses does the same arithmetic with the rows' interiors in SIMD vectors
// (an AVX2 build where the processor has it, SimdPath.h; a portable build elsewhere).

namespace StableFluids {

// Weights of the four taps around a point t (0..1) past the second one, for Catmull-Rom
// interpolation: they sum to 1 and reproduce the taps at t = 0 and t = 1.
inline void CatmullRomWeights(float t, float w[4]) {
  const float t2 = t * t, t3 = t2 * t;
  w[0] = 0.5f * (-t3 + 2.0f * t2 - t);
  w[1] = 0.5f * (3.0f * t3 - 5.0f * t2 + 2.0f);
  w[2] = 0.5f * (-3.0f * t3 + 4.0f * t2 + t);
  w[3] = 0.5f * (t3 - t2);
}

// The water fills the round bowl inscribed in the grid: on row j the cells first..last lie
// inside it (first > last when none does). Outside it is the bowl's wall.
inline void WaterSpan(int n, int j, int& first, int& last) {
  const float dy = (float(j) + 0.5f) / float(n) - 0.5f;
  const float h2 = 0.25f - dy * dy;
  if (h2 <= 0.0f) {
    first = 1;
    last = 0;
    return;
  }
  const float half = __builtin_sqrtf(h2) * float(n), centre = 0.5f * float(n) - 0.5f;
  first = int(__builtin_ceilf(centre - half));
  last = int(__builtin_floorf(centre + half));
  if (first < 1) first = 1;
  if (last > n - 2) last = n - 2;
}

struct VelocityPlanes {
  float* x;
  float* y;
};
struct ConstVelocityPlanes {
  const float* x;
  const float* y;
};

// Constants of one frame shared by the passes.
struct PassFrame {
  int n = 0;
  float advectCells = 0;      // dt x n: surface units per second -> cells moved this frame
  float halfInvCell = 0;      // 1 / (2 dx): central differences of divergence and gradient
  float forceOriginX = 0, forceOriginY = 0;  // surface coordinates, -0.5..0.5
  float forceExponent = 0;
  float forceX = 0, forceY = 0;
};

// The share of the paint's lost detail that CorrectColor gives back. The textbook half overshoots
// here: the bilinear look forward loses more than the Catmull-Rom step it checks, and the veins'
// edges turn jagged; above about a sixth, their edges also take on hues of their own (the
// channels are corrected apart), thin lines of yellow and cyan between pink and lilac.
inline constexpr float kColorCorrection = 0.15f;
// The slack of the correction's scale: a fraction of one step of the surface texture's 8 bits.
inline constexpr float kColorSlack = 1.0f / 512.0f;

struct ScalarPasses {
  static void AdvectVelocity(const PassFrame& f, ConstVelocityPlanes in, VelocityPlanes out, int row0, int row1);
  // out = (sum of the four neighbours of x + alpha * b) / beta, neighbours clamped at the edges.
  static void Jacobi(const PassFrame& f, const float* x, const float* b, float* out, float alpha, float beta,
                     int row0, int row1);
  static void Force(const PassFrame& f, ConstVelocityPlanes in, VelocityPlanes out, int row0, int row1);
  // Divergence of w into div.
  static void Divergence(const PassFrame& f, ConstVelocityPlanes w, float* div, int row0, int row1);
  // u = w - grad p; the cells outside the round water (WaterSpan) are the bowl's wall and hold no
  // velocity, so paint stays in the bowl.
  static void Project(const PassFrame& f, ConstVelocityPlanes w, const float* p, VelocityPlanes u, int row0, int row1);
  static void AdvectColor(const PassFrame& f, ConstVelocityPlanes u, const float* in, float* out, int row0, int row1);
  // The paint's error correction after AdvectColor (MacCormack): `ahead` is `before` carried one
  // frame. Each cell's paint is followed forward to where the flow takes it and `ahead` is
  // sampled there (bilinear): had the carrying lost nothing, that would be the paint the cell
  // started with. A share of what is missing is given back, so thin veins keep their edges, scaled
  // down where a channel would leave the range of the four texels the cell's paint came from (the
  // limit of AdvectColor), and held in that range. One scale for all four channels keeps the
  // colour's hue. A small slack in the scale keeps it changing smoothly with the paint: without
  // it a channel resting on its bound with next to nothing to give back would stop the whole
  // correction or let it through by the sign of a rounding, and the builds would part ways.
  static void CorrectColor(const PassFrame& f, ConstVelocityPlanes u, const float* before, const float* ahead, float* out,
                           int row0, int row1);
  // The pressure's coarse-grid correction (multigrid) on an n x n grid, n even. The residual
  // r = b - (sum of the four neighbours of p - 4 p) / h2 of the equation the pressure's Jacobi
  // sweeps solve (edges clamped, as there), averaged over each 2 x 2 block into the n/2 grid.
  static void RestrictResidual(int n, const float* p, const float* b, float invH2, float* coarse);
  // p += the n/2 grid's values interpolated bilinearly between cell centres (edges clamped).
  static void ProlongAdd(int n, const float* coarse, float* p);
};

struct FastPasses {
  static void AdvectVelocity(const PassFrame& f, ConstVelocityPlanes in, VelocityPlanes out, int row0, int row1);
  static void Jacobi(const PassFrame& f, const float* x, const float* b, float* out, float alpha, float beta,
                     int row0, int row1);
  // `sweeps` Jacobi sweeps over the whole grid from the start field x0, there and back between
  // scratch and x (the first reads x0 and writes scratch, so an even count ends in x; x0 may be x
  // itself). The sweeps run as a wave up the rows: row j of sweep s follows row j + 1 of sweep
  // s - 1, so only the few dozen rows in flight are touched and they stay in cache. Every row of
  // every sweep is computed from the same inputs as one sweep after the other would use, so both
  // buffers end exactly as they would then. With stopAtFixedPoint the solve ends early once a
  // sweep (the third or later) writes back exactly the bits it overwrites: the rest would change
  // nothing, and both buffers already hold what they would after every sweep. Returns the sweeps
  // run.
  static int JacobiSweeps(const PassFrame& f, const float* x0, float* x, float* scratch, const float* b, float alpha,
                          float beta, int sweeps, bool stopAtFixedPoint);
  // Adds the needle's force; out may be in (the force is then added in place).
  static void Force(const PassFrame& f, ConstVelocityPlanes in, VelocityPlanes out, int row0, int row1);
  static void Divergence(const PassFrame& f, ConstVelocityPlanes w, float* div, int row0, int row1);
  static void Project(const PassFrame& f, ConstVelocityPlanes w, const float* p, VelocityPlanes u, int row0, int row1);
  static void AdvectColor(const PassFrame& f, ConstVelocityPlanes u, const float* in, float* out, int row0, int row1);
  static void CorrectColor(const PassFrame& f, ConstVelocityPlanes u, const float* before, const float* ahead, float* out,
                           int row0, int row1);
  static void RestrictResidual(int n, const float* p, const float* b, float invH2, float* coarse);
  static void ProlongAdd(int n, const float* coarse, float* p);
  // The colour field as the surface texture's bytes: each float clamped to 0..1 (NaN reads as 0)
  // and rounded to the nearest of 0..255.
  static void ColorBytes(const float* in, unsigned char* out, long count);
};

}  // namespace StableFluids
