#pragma once
// Which build of the fluid's SIMD passes runs: the one place that decides it. On x86 processors
// with AVX2 and FMA (x86-64-v3, whoever made the processor) every pass runs its AVX2 build;
// everywhere else (phones, older PCs) the portable build of the same passes runs. The choice is
// made once from the processor's features; tests and benchmarks select the portable build to
// check or time it on any machine.

namespace StableFluids {

enum class SimdPath { Portable, Avx2 };

// The build the passes use now.
SimdPath ActiveSimdPath();
// Use this build from now on; false (and no change) if this processor or binary cannot run it.
bool SelectSimdPath(SimdPath path);
const char* SimdPathName(SimdPath path);

}  // namespace StableFluids
