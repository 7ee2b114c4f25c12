#include "engine/core/WriteBehind.h"

namespace eng {

WriteBehind::WriteBehind() : thread_([this] { Loop(); }) {}

WriteBehind::~WriteBehind() {
  Wait();
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void WriteBehind::Submit(Job job) {
  {
    std::lock_guard lock(mutex_);
    queued_ = std::move(job);  // an older state still waiting is replaced, never written
  }
  wake_.notify_one();
}

void WriteBehind::Wait() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !queued_ && !running_; });
}

bool WriteBehind::busy() const {
  std::lock_guard lock(mutex_);
  return queued_.has_value() || running_;
}

std::optional<std::string> WriteBehind::TakeOutcome() {
  std::lock_guard lock(mutex_);
  std::optional<std::string> out = std::move(outcome_);
  outcome_.reset();
  return out;
}

void WriteBehind::Loop() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || queued_.has_value(); });
    if (!queued_) return;  // stopping with nothing left
    Job job = std::move(*queued_);
    queued_.reset();
    running_ = true;
    lock.unlock();
    std::string error = job();
    lock.lock();
    running_ = false;
    outcome_ = std::move(error);
    if (!queued_) idle_.notify_all();
  }
}

}  // namespace eng
