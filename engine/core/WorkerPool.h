#pragma once
// A small pool of worker threads for data-parallel loops on the main thread's behalf: the
// caller splits a range into chunks, the workers and the caller run them, and the call returns
// when every chunk is done. Nothing spins: idle workers sleep until a job comes, and the caller,
// once its own chunks are done, sleeps until the last one ends, so a pool costs no processor time
// between jobs (on a shared or battery-powered machine a spinning thread takes a core from
// someone else).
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
  // One ParallelFor call: what to run and over how many chunks.
  struct Job {
    std::uint32_t id = 0;
    const std::function<void(int, int)>* body = nullptr;
    int count = 0;
    int chunks = 0;
  };
  void WorkerLoop();
  void RunChunks(const Job& job);

  std::vector<std::thread> workers_;
  std::mutex mutex_;
  std::condition_variable wake_;  // a job was opened (or the pool is stopping)
  std::condition_variable done_;  // the last chunk of the job ended
  Job job_;                       // the latest job, read under mutex_
  bool stopping_ = false;
  // The job's id in the high half and its next chunk in the low half: a worker that wakes late
  // and still holds the previous job sees another id and takes no chunk of the new one.
  std::atomic<std::uint64_t> ticket_{0};
  std::atomic<int> pending_{0};  // chunks of the latest job not yet done
};

}  // namespace eng
