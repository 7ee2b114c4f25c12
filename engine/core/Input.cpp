#include "engine/core/Input.h"

#include <algorithm>

namespace eng {

// ---- synthetic touches -------------------------------------------------------------------

void SyntheticInput::Press(glm::vec2 pos) {
  steps_.push_back({Step::Kind::Press, pos});
  last_ = pos;
}

void SyntheticInput::Release() { steps_.push_back({Step::Kind::Release, last_}); }

void SyntheticInput::Tap(glm::vec2 pos) {
  Press(pos);
  Release();
}

void SyntheticInput::DragTo(glm::vec2 to, int frames) {
  const glm::vec2 from = last_;
  const int n = std::max(1, frames);
  for (int i = 1; i <= n; ++i) {
    steps_.push_back({Step::Kind::Move, from + (to - from) * (static_cast<float>(i) / static_cast<float>(n))});
  }
  last_ = to;
}

void SyntheticInput::Drag(const std::vector<glm::vec2>& path, int framesPerSegment) {
  if (path.empty()) return;
  Press(path.front());
  for (std::size_t i = 1; i < path.size(); ++i) DragTo(path[i], framesPerSegment);
  Release();
}

void SyntheticInput::Wait(int frames) {
  for (int i = 0; i < frames; ++i) steps_.push_back({Step::Kind::Wait, last_});
}

void SyntheticInput::KeyTap(Key key) {
  Step step{Step::Kind::Key, last_};
  step.key = key;
  steps_.push_back(step);
}

void SyntheticInput::Apply(Input& input) {
  if (steps_.empty()) return;
  const Step step = steps_.front();
  steps_.pop_front();
  switch (step.kind) {
    case Step::Kind::Press: input.FeedPointerDown(step.pos); break;
    case Step::Kind::Move: input.FeedPointerMove(step.pos); break;
    case Step::Kind::Release: input.FeedPointerUp(step.pos); break;
    case Step::Kind::Wait: break;
    case Step::Kind::Key:
      // Input takes one change of a key per frame: down now, up in the next frame.
      input.FeedKeyDown(step.key);
      input.FeedKeyUp(step.key);
      break;
  }
}

// ---- the frame's input -------------------------------------------------------------------

void Input::FeedPointerDown(glm::vec2 pos) { Feed({Event::Kind::Down, pos}); }
void Input::FeedPointerMove(glm::vec2 pos) { Feed({Event::Kind::Move, pos}); }
void Input::FeedPointerUp(glm::vec2 pos) { Feed({Event::Kind::Up, pos}); }

void Input::FeedKeyDown(Key key) {
  Event e{Event::Kind::KeyDown};
  e.key = key;
  Feed(e);
}

void Input::FeedKeyUp(Key key) {
  Event e{Event::Kind::KeyUp};
  e.key = key;
  Feed(e);
}

void Input::SetScreenSize(int width, int height) {
  if (width == width_ && height == height_) return;
  Feed({Event::Kind::Screen, {static_cast<float>(width), static_cast<float>(height)}});
}

void Input::Feed(const InputEvent& event) {
  if (replaying_) return;
  if (tap_) tap_(frame_, event);
  Take(event);
}

void Input::Replay(const InputEvent& event) { Take(event); }

void Input::Take(const InputEvent& event) {
  if (event.kind == Event::Kind::Screen) {
    // The size holds from now on, like the window's own report of it.
    width_ = static_cast<int>(event.pos.x);
    height_ = static_cast<int>(event.pos.y);
    return;
  }
  queue_.push_back(event);
}

void Input::BeginFrame() {
  down_ = up_ = false;
  keysDown_.clear();
  keysUp_.clear();
  synthetic_.Apply(*this);
  ++frame_;

  // Events are taken in order until one would be a second change of the pointer (or of the same
  // key) in this frame; that one and everything after it wait for the next frame, so no press or
  // release is ever lost and the order of events is kept.
  bool pointerChanged = false;
  std::set<Key> keysChanged;
  while (!queue_.empty()) {
    const Event& e = queue_.front();
    switch (e.kind) {
      case Event::Kind::Move:
        position_ = e.pos;
        break;
      case Event::Kind::Down:
      case Event::Kind::Up: {
        const bool press = e.kind == Event::Kind::Down;
        if (press != held_) {
          if (pointerChanged) return;
          pointerChanged = true;
          held_ = press;
          (press ? down_ : up_) = true;
        }
        // A press while held (or a release while up) is a lost event from the window: it only
        // moves the pointer.
        position_ = e.pos;
        break;
      }
      case Event::Kind::Screen:
        break;  // taken when fed
      case Event::Kind::KeyDown:
      case Event::Kind::KeyUp: {
        const bool press = e.kind == Event::Kind::KeyDown;
        if (press != (keysHeld_.count(e.key) > 0)) {
          if (keysChanged.count(e.key)) return;
          keysChanged.insert(e.key);
          if (press) {
            keysHeld_.insert(e.key);
            keysDown_.insert(e.key);
          } else {
            keysHeld_.erase(e.key);
            keysUp_.insert(e.key);
          }
        }
        break;
      }
    }
    queue_.pop_front();
  }
}

}  // namespace eng
