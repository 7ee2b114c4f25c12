#pragma once
// While one of these lives, the calling thread's floating-point unit treats denormal numbers as
// zero, in and out; the previous mode comes back when it goes. Simulations that let values decay
// (a fluid's velocity diffusing into still water) otherwise spend most of a frame on the few
// thousand cells whose values sink below 1e-38, which the processor handles on a slow path.
// Nothing a player can see depends on numbers that small.
#include <cstdint>

namespace eng {

class DenormalsAsZero {
 public:
  DenormalsAsZero();
  ~DenormalsAsZero();
  DenormalsAsZero(const DenormalsAsZero&) = delete;
  DenormalsAsZero& operator=(const DenormalsAsZero&) = delete;

 private:
  std::uint64_t saved_ = 0;
};

}  // namespace eng
