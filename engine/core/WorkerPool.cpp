/*
 * Runs a loop in parallel by letting the caller and the workers claim numbered chunks from one
 * shared atomic counter. ParallelFor stores the job under the mutex and bumps generation_, which
 * is what a spinning or sleeping worker watches for. RunChunks is the shared claim loop, and
 * pending_ counts the chunks not yet finished, so the caller spins until it reaches zero.
 */
#include "engine/core/WorkerPool.h"

#include <algorithm>

namespace eng {

namespace {
// How long an idle worker polls for the next job before it sleeps: long enough to bridge the
// gap between the passes of one frame, short enough not to burn a core between frames.
constexpr int kSpinRounds = 20000;

void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#else
  std::this_thread::yield();
#endif
}
}  // namespace

WorkerPool::WorkerPool(int threads) {
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1. The caller
  // counts as a thread, so 4 threads start 3 workers.
  if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (int i = 1; i < threads; ++i) workers_.emplace_back([this, i] { WorkerLoop(i); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    // Sleeping workers wait for a new generation, not for stopping_, so without this bump they
    // would go back to sleep and join would hang.
    generation_.fetch_add(1);
  }
  wake_.notify_all();
  for (auto& t : workers_) t.join();
}

void WorkerPool::ParallelFor(int count, const std::function<void(int, int)>& body) {
  if (count <= 0) return;
  if (workers_.empty() || count == 1) {
    body(0, count);
    return;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    body_ = &body;
    count_ = count;
    chunks_ = std::min(count, threadCount());
    pending_.store(chunks_);
    nextChunk_.store(0);
    generation_.fetch_add(1, std::memory_order_release);
  }
  wake_.notify_all();
  RunChunks();
  while (pending_.load(std::memory_order_acquire) > 0) CpuRelax();
}

void WorkerPool::RunChunks() {
  for (;;) {
    const int chunk = nextChunk_.fetch_add(1);
    const int chunks = chunks_.load();
    if (chunk >= chunks) return;
    // Widened so that count * chunk can't overflow int. With count 10 and 4 chunks the ranges are
    // 0-2, 2-5, 5-7 and 7-10, each end being the next begin.
    const long long count = count_.load();
    (*body_.load())(static_cast<int>(count * chunk / chunks), static_cast<int>(count * (chunk + 1) / chunks));
    pending_.fetch_sub(1, std::memory_order_release);
  }
}

void WorkerPool::WorkerLoop(int) {
  std::uint64_t seen = 0;
  for (;;) {
    int spins = 0;
    while (generation_.load(std::memory_order_acquire) == seen && spins < kSpinRounds) {
      CpuRelax();
      ++spins;
    }
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [&] { return generation_.load() != seen; });
      seen = generation_.load();
      if (stopping_) return;
    }
    RunChunks();
  }
}

}  // namespace eng
