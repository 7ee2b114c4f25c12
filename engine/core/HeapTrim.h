#pragma once
// How the C library's allocator gives memory back to the system.
//
// glibc keeps freed blocks for reuse: blocks below a size threshold that rises every time a big
// block is freed, blocks in an arena per thread, and the free pages inside its heap. A game that
// builds and drops a level's meshes and pictures every level, beside a software renderer that
// runs a dozen threads, sees its resident size climb from that alone. Configure() (once, before
// anything is built) pins the threshold, so every big block is mapped by itself and returned as
// soon as it is freed, and keeps the arenas few; GiveBack() returns the free pages inside the
// heap, for a moment when a hitch goes unseen, such as the end of a level. Elsewhere than on
// glibc both do nothing.
#include <cstddef>

namespace eng {

class HeapTrim {
 public:
  static void Configure();
  // Whether the allocator was asked to give anything back.
  static bool GiveBack();
};

}  // namespace eng
