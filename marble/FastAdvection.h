#pragma once
// Which build of the fast advection passes runs. On x86 processors with AVX2 and FMA the passes
// use 256-bit vectors; everywhere else (phones, older PCs) they run a portable build of the same
// arithmetic. The choice is made once, from the processor's features; tests select the portable
// build to check it on any machine.

namespace StableFluids {

enum class AdvectionBuild { Portable, Avx2 };

// The build the passes use now.
AdvectionBuild ActiveAdvectionBuild();
// Use this build from now on; false (and no change) if this processor or binary cannot run it.
bool SelectAdvectionBuild(AdvectionBuild build);

}  // namespace StableFluids
