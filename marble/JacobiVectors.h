#pragma once
// The vectors of eight floats the Jacobi sweeps work in (the compiler's portable vector types,
// so one source builds for any processor), and the few loads and tests both sweep files share.
// Only for the sweep sources: the vectors never cross a call that is not inlined.
#include <algorithm>

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__SANITIZE_ADDRESS__)
// Built twice, for AVX2 and FMA (x86-64-v3) and for the baseline; the loader picks the clone the
// processor can run.
#define FLUID_CLONES __attribute__((target_clones("arch=x86-64-v3", "default")))
#else
#define FLUID_CLONES
#endif

namespace StableFluids::jacobi {

typedef float V8 __attribute__((vector_size(32)));
typedef float V8u __attribute__((vector_size(32), aligned(4), may_alias));
typedef int I8 __attribute__((vector_size(32)));
typedef int I8u __attribute__((vector_size(32), aligned(4), may_alias));
typedef long long L4 __attribute__((vector_size(32)));
typedef long long L2 __attribute__((vector_size(16)));

__attribute__((always_inline)) inline V8 Load(const float* p) { return *reinterpret_cast<const V8u*>(p); }
__attribute__((always_inline)) inline void Store(float* p, V8 v) { *reinterpret_cast<V8u*>(p) = v; }
__attribute__((always_inline)) inline I8 LoadBits(const float* p) { return *reinterpret_cast<const I8u*>(p); }

// Whether any bit of the vector is set: its halves or'ed in a vector register first, so only two
// 64-bit lanes cross over to the integer side.
inline __attribute__((always_inline)) bool AnyBit(I8 v) {
  const L4 w = (L4)v;
  const L2 lo = {w[0], w[1]}, hi = {w[2], w[3]};
  const L2 both = lo | hi;
  return (both[0] | both[1]) != 0;
}

// Row j of an n x n plane, the edge rows standing in for the rows beyond them.
__attribute__((always_inline)) inline const float* Row(const float* plane, int n, int j) { return plane + std::clamp(j, 0, n - 1) * n; }

}  // namespace StableFluids::jacobi
