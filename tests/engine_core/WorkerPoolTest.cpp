// The worker pool: every index of a loop runs exactly once however it is split, also when jobs
// follow each other faster than the workers wake, and no thread of the pool burns processor time
// while it waits (idle workers between jobs, the caller waiting for a slow chunk).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>
#include <vector>

#include "engine/core/WorkerPool.h"

namespace {

double CpuSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

TEST(WorkerPool, EveryIndexRunsOnceForAnySplit) {
  for (int threads : {1, 3, 8})
    for (int count : {1, 2, 7, 256}) {
      eng::WorkerPool pool(threads);
      std::vector<int> hits(count, 0);
      for (int round = 0; round < 50; ++round)
        pool.ParallelFor(count, [&](int a, int b) {
          for (int i = a; i < b; ++i) ++hits[i];
        });
      for (int i = 0; i < count; ++i) ASSERT_EQ(hits[i], 50) << threads << " threads, " << count << " items";
    }
}

// Jobs of different sizes back to back: a worker still finishing its look at one job must not
// take a chunk of the next.
TEST(WorkerPool, BackToBackJobsOfDifferentSizesRunEachChunkOnce) {
  eng::WorkerPool pool(4);
  std::vector<std::atomic<int>> hits(64);
  for (int round = 0; round < 3000; ++round) {
    const int count = 2 + round % 7;
    pool.ParallelFor(count, [&](int a, int b) {
      for (int i = a; i < b; ++i) hits[size_t(i)].fetch_add(1);
    });
    for (int i = 0; i < count; ++i) ASSERT_EQ(hits[size_t(i)].exchange(0), 1) << "round " << round << ", item " << i;
  }
}

// Processor time taken by the pool's own threads while nothing is to be done, and by the caller
// while it waits for a worker's chunk that sleeps. The idle gaps are as short as the gaps between
// a stirring frame's passes, where a spinning wait would bridge them; every such wait shows as
// processor time against wake-ups that cost microseconds.
TEST(WorkerPool, NoThreadSpinsWhileItWaits) {
  eng::WorkerPool pool(4);
  const auto caller = std::this_thread::get_id();
  double callerWaiting = 0;
  for (int round = 0; round < 10; ++round) {
    const double t0 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    pool.ParallelFor(4, [&](int, int) {
      // The caller's chunk is short but leaves the workers time to take theirs.
      std::this_thread::sleep_for(std::chrono::milliseconds(std::this_thread::get_id() == caller ? 2 : 10));
    });
    callerWaiting += CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - t0;
  }
  const double processBefore = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID), callerBefore = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
  for (int round = 0; round < 200; ++round) {
    pool.ParallelFor(4, [](int, int) {});
    std::this_thread::sleep_for(std::chrono::microseconds(500));  // idle between jobs
  }
  const double workers =
      CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore - (CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - callerBefore);
  // 80 ms of waiting by the caller, 100 ms by each of three workers; spinning through it takes
  // most of that as processor time, sleeping a few milliseconds at most.
  EXPECT_LT(callerWaiting, 0.02) << "the caller spun while a worker's chunk slept";
  EXPECT_LT(workers, 0.06) << "idle workers spun between jobs";
}

}  // namespace
