#include "engine/core/HeapTrim.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

namespace {
// Blocks from this size up get their own mapping: a mesh's vertex array, a picture, a sound.
constexpr int kMapFromBytes = 256 * 1024;
// The main thread's arena and one shared by every other thread (workers, the driver's).
constexpr int kArenas = 2;
}  // namespace

void HeapTrim::Configure() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kMapFromBytes);
  mallopt(M_ARENA_MAX, kArenas);
#endif
}

bool HeapTrim::GiveBack() {
#if defined(__GLIBC__)
  return malloc_trim(0) != 0;
#else
  return false;
#endif
}

}  // namespace eng
