#pragma once
// A small pool of worker threads for data-parallel loops on the main thread's behalf: the
// caller splits a range into chunks, the workers and the caller run them, and the call returns
// when every chunk is done. Meant for short, frequent loops (a few microseconds each), so idle
// workers spin briefly before they sleep.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class WorkerPool {
 public:
  // threads = total number of threads taking part, the caller included; 0 means one per
  // hardware thread. A pool of 1 runs everything on the caller.
  explicit WorkerPool(int threads = 0);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  int threadCount() const { return static_cast<int>(workers_.size()) + 1; }

  // Runs body(begin, end) over [0, count) split into about threadCount() chunks and waits for
  // all of them. Not reentrant: a body must not call ParallelFor on the same pool.
  void ParallelFor(int count, const std::function<void(int, int)>& body);

 private:
  void WorkerLoop(int index);
  void RunChunks();

  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::atomic<std::uint64_t> generation_{0};
  std::atomic<int> nextChunk_{1 << 30};
  std::atomic<int> pending_{0};
  bool stopping_ = false;
  // Written by the caller before a job is opened (nextChunk_ reset last), read by whoever runs
  // a chunk; atomics because a late worker may look at them while the next job is set up.
  std::atomic<const std::function<void(int, int)>*> body_{nullptr};
  std::atomic<int> count_{0};
  std::atomic<int> chunks_{0};
};

}  // namespace eng
