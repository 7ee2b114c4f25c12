#pragma once
// The pressure's Jacobi sweeps on rows kept in a lifted order. A row of n = 8m cells is stored as
// m vectors of eight, vector c holding the cells c, m + c, 2m + c, ... 7m + c: a cell's left and
// right neighbours are then the same lanes of the vectors before and after, so a sweep only
// makes aligned loads and needs no work for the row's edges beyond shifting the lanes of its
// first and last vector. Each cell is computed as (left + right + down + up) / beta + alpha b /
// beta, the right-hand side scaled once when it is lifted, the multiply and the add fused where
// the processor can: the same solve as FastPasses::JacobiSweeps up to float rounding, and the
// sweeps run as a wave end bit for bit as sweeping the whole grid once per sweep. Planes are
// n x n, row-major like the others; only the order within a row differs.

namespace StableFluids {

class LiftedJacobi {
 public:
  // Grids whose rows split into whole vectors, at least two per row.
  static bool Supports(int n) { return n >= 16 && n % 8 == 0; }

  // Rows [row0, row1) of a plane in the usual order into the lifted order, each value times
  // scale (the right-hand side is lifted with RhsScale), and back.
  static void Lift(int n, const float* in, float* out, int row0, int row1, float scale = 1.0f);
  static void Lower(int n, const float* in, float* out, int row0, int row1);
  static float RhsScale(float alpha, float beta) { return alpha * (1.0f / beta); }

  // The contract of FastPasses::JacobiSweeps, with every plane in the lifted order and the
  // right-hand side b given as alpha b / beta (Lift with RhsScale(alpha, beta)).
  static int Sweeps(int n, const float* x0, float* x, float* scratch, const float* scaledB, float beta, int sweeps,
                    bool stopAtFixedPoint);
};

}  // namespace StableFluids
