#pragma once
// The vectors the fluid's SIMD passes work in, and the one way each pass gets its builds.
//
// The vectors are the compiler's portable vector types, so one source builds for any processor.
// They never cross a call that is not inlined: every helper here is inlined by force, into the
// pass built for the processor's path, so the note GCC gives about passing them between builds
// does not apply (-Wno-psabi). Only the pass sources include this header.
//
// Builds. On x86-64 with GCC each pass is built twice: for x86-64-v3 (AVX2, FMA) and for the
// baseline. FLUID_BUILDS(Name, Body) writes both entry points around a body template
// Body<Isa>(...) and a Name(...) that calls the one ActiveSimdPath() picks (SimdPath.h, the only
// place that decides). Elsewhere only the portable build exists. In the arithmetic the two builds
// differ only where the Isa structs below say so.
//
// Compiler flags. The sources of this folder are built with -ffp-contract=off and -Wno-psabi, set
// for the whole folder in CMakeLists.txt and nowhere else. With the first the compiler never
// fuses a multiply and an add on its own (without it GCC fuses where it sees fit, in C++ even in
// the ISO mode), so every copy of a formula rounds the same way wherever it is inlined: the
// bit-for-bit checks of the waves rely on it. Fusing is asked for in the code (Isa::MulAdd),
// where it pays.
#include <algorithm>

#if defined(__x86_64__) && defined(__GNUC__)
#define FLUID_AVX2_BUILD 1
#define FLUID_AVX2 __attribute__((target("arch=x86-64-v3")))
#endif

#define FLUID_INLINE inline __attribute__((always_inline))

namespace StableFluids::simd {

typedef float V8 __attribute__((vector_size(32)));
typedef float V8u __attribute__((vector_size(32), aligned(4), may_alias));
typedef int I8 __attribute__((vector_size(32)));
typedef int I8u __attribute__((vector_size(32), aligned(4), may_alias));
typedef float V4 __attribute__((vector_size(16)));
typedef float V4u __attribute__((vector_size(16), aligned(4), may_alias));
typedef float V2u __attribute__((vector_size(8), aligned(4), may_alias));
typedef long long L4 __attribute__((vector_size(32)));
typedef long long L2 __attribute__((vector_size(16)));
typedef unsigned char B8u __attribute__((vector_size(8), aligned(1), may_alias));
typedef unsigned char B32 __attribute__((vector_size(32)));

constexpr int kLanes = 8;

FLUID_INLINE V8 Load(const float* p) { return *reinterpret_cast<const V8u*>(p); }
FLUID_INLINE void Store(float* p, V8 v) { *reinterpret_cast<V8u*>(p) = v; }
FLUID_INLINE I8 LoadBits(const float* p) { return *reinterpret_cast<const I8u*>(p); }
FLUID_INLINE V4 Load4(const float* p) { return *reinterpret_cast<const V4u*>(p); }
FLUID_INLINE void Store4(float* p, V4 v) { *reinterpret_cast<V4u*>(p) = v; }
// All lanes w (adding w to a zero vector would cost a real addition, and 0 + -0 is +0).
FLUID_INLINE V8 Splat(float w) { return V8{w, w, w, w, w, w, w, w}; }
FLUID_INLINE V8 Min(V8 a, V8 b) { return a < b ? a : b; }
FLUID_INLINE V8 Max(V8 a, V8 b) { return a > b ? a : b; }
FLUID_INLINE V4 Min(V4 a, V4 b) { return a < b ? a : b; }
FLUID_INLINE V4 Max(V4 a, V4 b) { return a > b ? a : b; }
FLUID_INLINE V4 Low(V8 v) { return __builtin_shufflevector(v, v, 0, 1, 2, 3); }
FLUID_INLINE V4 High(V8 v) { return __builtin_shufflevector(v, v, 4, 5, 6, 7); }
// Lanes 0-3 from a, 4-7 from b.
FLUID_INLINE V8 Halves(V8 a, V8 b) { return __builtin_shufflevector(a, b, 0, 1, 2, 3, 12, 13, 14, 15); }

// Whether any bit of the vector is set: its halves or'ed in a vector register first, so only two
// 64-bit lanes cross over to the integer side.
FLUID_INLINE bool AnyBit(I8 v) {
  const L4 w = (L4)v;
  const L2 lo = {w[0], w[1]}, hi = {w[2], w[3]};
  const L2 both = lo | hi;
  return (both[0] | both[1]) != 0;
}

// Row j of an n x n plane, the edge rows standing in for the rows beyond them.
FLUID_INLINE const float* Row(const float* plane, int n, int j) { return plane + std::clamp(j, 0, n - 1) * n; }

// What may differ between the builds. The bodies are built for any processor and inlined into
// the AVX2 entry point, so they cannot call an AVX2 intrinsic: the AVX2 forms are written as the
// instruction itself.
struct PortableIsa {
  // One float from memory in every lane.
  static FLUID_INLINE V8 Broadcast(const float* p) { return Splat(*p); }
  // a b + c, rounded twice.
  static FLUID_INLINE V8 MulAdd(V8 a, V8 b, V8 c) { return a * b + c; }
};

#ifdef FLUID_AVX2_BUILD
struct Avx2Isa {
  // A single broadcast load, where the compiler would load the whole vector around the float and
  // shuffle it.
  static FLUID_INLINE V8 Broadcast(const float* p) {
    V8 v;
    asm("vbroadcastss %1, %0" : "=x"(v) : "m"(*p));
    return v;
  }
  // a b + c, rounded once.
  static FLUID_INLINE V8 MulAdd(V8 a, V8 b, V8 c) {
    asm("vfmadd213ps %2, %1, %0" : "+x"(a) : "x"(b), "xm"(c));
    return a;
  }
};
#endif

}  // namespace StableFluids::simd

#include "marble/fluid/SimdPath.h"

// Name(args...) runs Body<Isa>(args...) as built for the active path: Name##Portable and
// Name##Avx2 are the two entry points, each with the body inlined into it.
#ifdef FLUID_AVX2_BUILD
#define FLUID_BUILDS(Name, Body)                                                                   \
  template <class... A>                                                                            \
  auto Name##Portable(A... a) {                                                                    \
    return Body<::StableFluids::simd::PortableIsa>(a...);                                          \
  }                                                                                                \
  template <class... A>                                                                            \
  FLUID_AVX2 auto Name##Avx2(A... a) {                                                             \
    return Body<::StableFluids::simd::Avx2Isa>(a...);                                              \
  }                                                                                                \
  template <class... A>                                                                            \
  auto Name(A... a) {                                                                              \
    if (::StableFluids::ActiveSimdPath() == ::StableFluids::SimdPath::Avx2) return Name##Avx2(a...); \
    return Name##Portable(a...);                                                                   \
  }
#else
#define FLUID_BUILDS(Name, Body)                     \
  template <class... A>                              \
  auto Name(A... a) {                                \
    return Body<::StableFluids::simd::PortableIsa>(a...); \
  }
#endif
