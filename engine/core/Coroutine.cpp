/*
 * Runs timed sequences by storing in the promise what each co_await waits for, then resuming the
 * body from Step once Ready says the wait is over. ResumeNow publishes the current time and frame
 * in thread-local variables just before the body runs, and the await_transform overloads measure
 * new waits from them. An awaited child is owned by its parent's promise and advances only when
 * the parent is stepped.
 */
#include "engine/core/Coroutine.h"

namespace eng {

namespace {
// The moment a sequence is resumed at; its waits are measured from here.
thread_local double tNow = 0.0;
thread_local std::int64_t tFrame = 0;
}  // namespace

std::suspend_always Coroutine::promise_type::await_transform(WaitForSeconds w) {
  wait = Wait{};
  wait.kind = Wait::Kind::Seconds;
  // Resumed at 2.0 with a wait of 1.0 second, the sequence is due at 3.0.
  wait.wakeTime = tNow + w.seconds;
  wait.wakeFrame = tFrame + 1;  // even a zero wait lasts until the next frame
  return {};
}

std::suspend_always Coroutine::promise_type::await_transform(NextFrame) {
  wait = Wait{};
  wait.kind = Wait::Kind::Frames;
  wait.wakeFrame = tFrame + 1;
  return {};
}

std::suspend_always Coroutine::promise_type::await_transform(WaitFrames w) {
  wait = Wait{};
  wait.kind = Wait::Kind::Frames;
  // Zero and negative counts are raised to 1, so the wait still ends no earlier than the next
  // frame.
  wait.wakeFrame = tFrame + (w.frames < 1 ? 1 : w.frames);
  return {};
}

std::suspend_always Coroutine::promise_type::await_transform(WaitUntil w) {
  wait = Wait{};
  wait.kind = Wait::Kind::Until;
  wait.wakeFrame = tFrame + 1;
  wait.condition = std::move(w.condition);
  return {};
}

std::suspend_always Coroutine::promise_type::await_transform(Coroutine c) {
  wait = Wait{};
  wait.kind = Wait::Kind::Child;
  child = std::make_unique<Coroutine>(std::move(c));
  // The inner sequence starts at once, like a call; the outer one resumes when it has ended.
  double now = tNow;
  std::int64_t frame = tFrame;
  if (!child->Begin(now, frame)) {
    child.reset();
    wait.kind = Wait::Kind::Frames;  // it ended at once: go on in the next frame
    wait.wakeFrame = frame + 1;
  }
  tNow = now;
  tFrame = frame;
  return {};
}

Coroutine& Coroutine::operator=(Coroutine&& o) noexcept {
  if (this != &o) {
    // Destroying the old frame also frees its locals and any child sequence its promise owns.
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = nullptr;
  }
  return *this;
}

Coroutine::~Coroutine() {
  if (handle_) handle_.destroy();
}

bool Coroutine::ResumeNow(double now, std::int64_t frame) {
  tNow = now;
  tFrame = frame;
  handle_.resume();
  // The promise caught the exception inside the coroutine; it is rethrown here to the caller. By
  // then the sequence is done, so a later Step returns false.
  if (auto error = handle_.promise().error) {
    handle_.promise().error = nullptr;
    std::rethrow_exception(error);
  }
  return !handle_.done();
}

bool Coroutine::Begin(double now, std::int64_t frame) {
  if (!handle_ || handle_.done()) return false;
  return ResumeNow(now, frame);
}

bool Coroutine::Ready(double now, std::int64_t frame) {
  Wait& w = handle_.promise().wait;
  switch (w.kind) {
    case Wait::Kind::None: return true;
    // The small tolerance absorbs rounding in summed time: a wake time of 3.0 is already met at
    // 2.9999995.
    case Wait::Kind::Seconds: return frame >= w.wakeFrame && now + 1e-6 >= w.wakeTime;
    case Wait::Kind::Frames: return frame >= w.wakeFrame;
    // The frame test comes first, so the condition is not called in the frame that began the wait.
    // An empty condition counts as met.
    case Wait::Kind::Until: return frame >= w.wakeFrame && (!w.condition || w.condition());
    case Wait::Kind::Child: {
      auto& child = handle_.promise().child;
      if (!child) return true;
      if (child->Step(now, frame)) return false;
      child.reset();
      return true;
    }
  }
  return true;
}

bool Coroutine::Step(double now, std::int64_t frame) {
  if (!handle_ || handle_.done()) return false;
  if (!Ready(now, frame)) return true;
  // Clear the old wait before resuming, because the body writes its next wait during the resume
  // and clearing afterwards would erase it.
  handle_.promise().wait = Wait{};
  return ResumeNow(now, frame);
}

}  // namespace eng
