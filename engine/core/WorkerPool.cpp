#include "engine/core/WorkerPool.h"

#include <algorithm>

namespace eng {

WorkerPool::WorkerPool(int threads) {
  if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (int i = 1; i < threads; ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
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
  Job job;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    job = {job_.id + 1, &body, count, std::min(count, threadCount())};
    job_ = job;
    pending_.store(job.chunks);
    ticket_.store(std::uint64_t(job.id) << 32);
  }
  wake_.notify_all();
  RunChunks(job);
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [&] { return pending_.load(std::memory_order_acquire) == 0; });
}

void WorkerPool::RunChunks(const Job& job) {
  std::uint64_t ticket = ticket_.load();
  for (;;) {
    const int chunk = static_cast<int>(ticket & 0xffffffffu);
    if ((ticket >> 32) != job.id || chunk >= job.chunks) return;
    if (!ticket_.compare_exchange_weak(ticket, ticket + 1)) continue;
    const long long count = job.count;
    (*job.body)(static_cast<int>(count * chunk / job.chunks), static_cast<int>(count * (chunk + 1) / job.chunks));
    if (pending_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      // Under the lock, so the caller cannot miss it between its check and its wait.
      std::lock_guard<std::mutex> lock(mutex_);
      done_.notify_one();
    }
    ticket = ticket_.load();
  }
}

void WorkerPool::WorkerLoop() {
  std::uint32_t seen = 0;
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || job_.id != seen; });
      if (stopping_) return;
      job = job_;
      seen = job.id;
    }
    RunChunks(job);
  }
}

}  // namespace eng
