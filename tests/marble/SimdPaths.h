#pragma once
// The processor builds of the fluid's SIMD passes this machine can run, and a guard that runs a
// test's body on one of them and leaves the build the processor would pick.
#include <vector>

#include "marble/fluid/SimdPath.h"

namespace fluidtest {

inline std::vector<StableFluids::SimdPath> AvailableSimdPaths() {
  using StableFluids::SimdPath;
  std::vector<SimdPath> paths = {SimdPath::Portable};
  const SimdPath active = StableFluids::ActiveSimdPath();
  if (StableFluids::SelectSimdPath(SimdPath::Avx2)) paths.push_back(SimdPath::Avx2);
  StableFluids::SelectSimdPath(active);
  return paths;
}

class ScopedSimdPath {
 public:
  explicit ScopedSimdPath(StableFluids::SimdPath path) : previous_(StableFluids::ActiveSimdPath()) {
    StableFluids::SelectSimdPath(path);
  }
  ~ScopedSimdPath() { StableFluids::SelectSimdPath(previous_); }
  ScopedSimdPath(const ScopedSimdPath&) = delete;
  ScopedSimdPath& operator=(const ScopedSimdPath&) = delete;

 private:
  StableFluids::SimdPath previous_;
};

}  // namespace fluidtest
