#include "engine/core/DenormalsAsZero.h"

#if defined(__SSE__) || defined(__x86_64__)
#include <xmmintrin.h>
#endif

namespace eng {

namespace {
#if defined(__SSE__) || defined(__x86_64__)
// MXCSR: flush results to zero (bit 15) and read denormal inputs as zero (bit 6).
constexpr std::uint64_t kDenormalBits = 0x8040;
std::uint64_t ReadMode() { return _mm_getcsr(); }
void WriteMode(std::uint64_t mode) { _mm_setcsr(static_cast<unsigned>(mode)); }
#elif defined(__aarch64__)
// FPCR: flush to zero (bit 24) covers inputs and results.
constexpr std::uint64_t kDenormalBits = std::uint64_t(1) << 24;
std::uint64_t ReadMode() {
  std::uint64_t mode;
  __asm__ volatile("mrs %0, fpcr" : "=r"(mode));
  return mode;
}
void WriteMode(std::uint64_t mode) { __asm__ volatile("msr fpcr, %0" : : "r"(mode)); }
#else
constexpr std::uint64_t kDenormalBits = 0;
std::uint64_t ReadMode() { return 0; }
void WriteMode(std::uint64_t) {}
#endif
}  // namespace

DenormalsAsZero::DenormalsAsZero() : saved_(ReadMode()) { WriteMode(saved_ | kDenormalBits); }

DenormalsAsZero::~DenormalsAsZero() { WriteMode(saved_); }

}  // namespace eng
