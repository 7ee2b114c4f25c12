#include "marble/fluid/SimdPath.h"

#include <atomic>

#include "marble/fluid/SimdVectors.h"

namespace StableFluids {

namespace {

bool CanRunAvx2() {
#ifdef FLUID_AVX2_BUILD
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
#else
  return false;
#endif
}

std::atomic<SimdPath>& Selected() {
  static std::atomic<SimdPath> path{CanRunAvx2() ? SimdPath::Avx2 : SimdPath::Portable};
  return path;
}

}  // namespace

SimdPath ActiveSimdPath() { return Selected().load(std::memory_order_relaxed); }

bool SelectSimdPath(SimdPath path) {
  if (path == SimdPath::Avx2 && !CanRunAvx2()) return false;
  Selected().store(path, std::memory_order_relaxed);
  return true;
}

const char* SimdPathName(SimdPath path) { return path == SimdPath::Avx2 ? "AVX2" : "portable"; }

}  // namespace StableFluids
