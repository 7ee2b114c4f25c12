#pragma once
// One thread that does slow writes (a file written, flushed to the disk and renamed) off the
// frame: Submit hands it a job, and only the newest job not yet started is kept, since each
// writes a whole state that makes the older ones needless. Outcomes come back to the caller's
// thread through TakeOutcome, so errors are logged where the rest of the game logs. Wait blocks
// until nothing is queued or running (at quit, every submitted state is on disk after it).
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace eng {

class WriteBehind {
 public:
  // A job answers an error text, or "" when it succeeded.
  using Job = std::function<std::string()>;

  WriteBehind();
  // Finishes what was submitted.
  ~WriteBehind();
  WriteBehind(const WriteBehind&) = delete;
  WriteBehind& operator=(const WriteBehind&) = delete;

  void Submit(Job job);
  void Wait();
  // Whether a job is queued or running.
  bool busy() const;
  // The outcome of the last job finished since the last call; nothing when none finished.
  std::optional<std::string> TakeOutcome();

 private:
  void Loop();

  mutable std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::optional<Job> queued_;
  bool running_ = false;
  bool stopping_ = false;
  std::optional<std::string> outcome_;
  std::thread thread_;
};

}  // namespace eng
