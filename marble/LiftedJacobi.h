#pragma once
// The pressure's Jacobi sweeps on rows kept in a lifted order. A row of n = 8m cells is stored as
// m vectors of eight, vector c holding the cells c, m + c, 2m + c, ... 7m + c: a cell's left and
// right neighbours are then the same lanes of the vectors before and after, so a sweep only
// makes aligned loads and needs no work for the row's edges beyond shifting the lanes of its
// first and last vector. The sweeps compute every cell exactly as
// FastPasses::JacobiSweeps does (same operations in the same order), so both end bit for bit
// the same. Planes are n x n, row-major like the others; only the order within a row differs.

namespace StableFluids {

class LiftedJacobi {
 public:
  // Grids whose rows split into whole vectors, at least two per row.
  static bool Supports(int n) { return n >= 16 && n % 8 == 0; }

  // Rows [row0, row1) of a plane in the usual order into the lifted order, each value times
  // scale (the right-hand side is lifted already multiplied by alpha), and back.
  static void Lift(int n, const float* in, float* out, int row0, int row1, float scale = 1.0f);
  static void Lower(int n, const float* in, float* out, int row0, int row1);

  // The same contract as FastPasses::JacobiSweeps, with every plane in the lifted order and the
  // right-hand side given as alpha b (Lift with scale alpha): each cell is then
  // (left + right + down + up + alphaB) / beta with the same bits as the usual solve's.
  static int Sweeps(int n, const float* x0, float* x, float* scratch, const float* alphaB, float beta, int sweeps,
                    bool stopAtFixedPoint);
};

}  // namespace StableFluids
