#pragma once
// Timed sequences written as C++20 coroutines:
//
//   eng::Coroutine SandingState::MoveToNextPhase() {
//     ShowEndMessage();
//     co_await eng::WaitForSeconds{1.0f};
//     particleEffect->SetActive(true);
//     co_await eng::WaitForSeconds{2.0f};
//     mPlayPhasesControl->_OnPhaseFinished();
//   }
//   ... StartCoroutine(MoveToNextPhase());
//
// A sequence belongs to the component that started it and is stopped (destroyed at its current
// wait) when that component is disabled or destroyed. Awaitable: WaitForSeconds (game time),
// NextFrame, WaitFrames, WaitUntil (a condition checked once a frame), and another Coroutine
// (runs it to its end as part of this one).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace eng {

using CoroutineId = std::uint64_t;

struct WaitForSeconds {
  float seconds;
};
struct NextFrame {};
struct WaitFrames {
  int frames;
};
struct WaitUntil {
  std::function<bool()> condition;
};

class Coroutine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  // What the sequence waits for at its current suspension.
  struct Wait {
    enum class Kind { None, Seconds, Frames, Until, Child } kind = Kind::None;
    double wakeTime = 0.0;
    std::int64_t wakeFrame = 0;
    std::function<bool()> condition;
  };

  struct promise_type {
    Wait wait;
    std::unique_ptr<Coroutine> child;
    std::exception_ptr error;

    Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitFrames w);
    std::suspend_always await_transform(WaitUntil w);
    std::suspend_always await_transform(Coroutine child);
  };

  Coroutine() = default;
  explicit Coroutine(Handle h) : handle_(h) {}
  Coroutine(Coroutine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
  Coroutine& operator=(Coroutine&& o) noexcept;
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;
  ~Coroutine();

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }

  // Resumes the sequence when what it waits for has come (now = game time, frame = frame count).
  // Returns false once the sequence has finished. Rethrows an exception the sequence raised.
  bool Step(double now, std::int64_t frame);
  // Runs from the start up to the first wait.
  bool Begin(double now, std::int64_t frame);

 private:
  bool Ready(double now, std::int64_t frame);
  bool ResumeNow(double now, std::int64_t frame);
  Handle handle_ = nullptr;
};

}  // namespace eng
