// While the guard lives, numbers below the smallest normal float come out (and are read) as zero;
// the thread's previous mode is back once it goes, also when guards nest.
#include <gtest/gtest.h>

#include <cfloat>

#include "engine/core/DenormalsAsZero.h"

namespace {

// Kept out of the optimiser's reach so the division happens at run time, in the current mode.
float Halve(float v) {
  volatile float held = v;
  return held / 2.0f;
}

TEST(DenormalsAsZero, FlushesWhileAliveAndRestoresTheModeAfterwards) {
  const float smallest = FLT_MIN;
  ASSERT_GT(Halve(smallest), 0.0f) << "denormals are already flushed on this thread";
  {
    eng::DenormalsAsZero outer;
    EXPECT_EQ(Halve(smallest), 0.0f);
    {
      eng::DenormalsAsZero inner;
      EXPECT_EQ(Halve(smallest), 0.0f);
    }
    EXPECT_EQ(Halve(smallest), 0.0f) << "the inner guard must give back the outer one's mode";
    EXPECT_EQ(Halve(smallest * 4.0f), smallest * 2.0f) << "normal numbers are untouched";
  }
  EXPECT_GT(Halve(smallest), 0.0f);
  EXPECT_LT(Halve(smallest), smallest);
}

}  // namespace
