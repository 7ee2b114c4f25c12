#pragma once
// The single pointer (mouse = finger) and the keys the game reads, per frame.
//
// Positions are in pixels with the origin at the bottom-left of the screen, y up.
// The backend (or SyntheticInput) feeds events between frames; BeginFrame() turns them into the
// state of the frame. At most one press or release is taken per frame, so a quick tap is seen as
// a press in one frame and a release in the next.
#include <deque>
#include <functional>
#include <set>
#include <vector>

#include <glm/vec2.hpp>

namespace eng {

enum class Key { Escape, F11, Space, Enter };

class Input;

// One change fed to the input between frames: the pointer, a key, or the screen's size (pos holds
// width and height then). Sessions are recorded and replayed as these.
struct InputEvent {
  enum class Kind { Down, Move, Up, KeyDown, KeyUp, Screen } kind = Kind::Move;
  glm::vec2 pos{0.0f};
  Key key = Key::Escape;
  bool operator==(const InputEvent&) const = default;
};

// Scripted touches for tests and bots: press at a point, drag along a path, release.
class SyntheticInput {
 public:
  void Press(glm::vec2 pos);
  void Release();
  void Tap(glm::vec2 pos);  // press now, release in the next frame
  // Moves the held pointer to `to` in equal steps over `frames` frames.
  void DragTo(glm::vec2 to, int frames);
  // Press at path[0], move through the points (framesPerSegment each), release at the end.
  void Drag(const std::vector<glm::vec2>& path, int framesPerSegment);
  void Wait(int frames);
  void KeyTap(Key key);
  bool Idle() const { return steps_.empty(); }
  void Clear() { steps_.clear(); }

  // Applies the next scripted step to `input` (called by Input::BeginFrame).
  void Apply(Input& input);

 private:
  struct Step {
    enum class Kind { Press, Move, Release, Wait, Key } kind;
    glm::vec2 pos{0.0f};
    Key key = Key::Escape;
  };
  std::deque<Step> steps_;
  glm::vec2 last_{0.0f};
};

class Input {
 public:
  // Events from the window.
  void FeedPointerDown(glm::vec2 pos);
  void FeedPointerMove(glm::vec2 pos);
  void FeedPointerUp(glm::vec2 pos);
  void FeedKeyDown(Key key);
  void FeedKeyUp(Key key);
  void SetScreenSize(int width, int height);

  void BeginFrame();

  bool GetMouseButtonDown(int button = 0) const { return button == 0 && down_; }
  bool GetMouseButton(int button = 0) const { return button == 0 && held_; }
  bool GetMouseButtonUp(int button = 0) const { return button == 0 && up_; }
  glm::vec2 mousePosition() const { return position_; }
  int screenWidth() const { return width_; }
  int screenHeight() const { return height_; }
  bool GetKeyDown(Key key) const { return keysDown_.count(key) > 0; }
  bool GetKeyUp(Key key) const { return keysUp_.count(key) > 0; }
  bool GetKey(Key key) const { return keysHeld_.count(key) > 0; }

  // Answered by the UI layer: is the pointer over an element that takes input?
  bool IsPointerOverUI() const { return overUi_ && overUi_(position_); }
  void SetPointerOverUIQuery(std::function<bool(glm::vec2)> query) { overUi_ = std::move(query); }

  SyntheticInput& synthetic() { return synthetic_; }

  // Recording: `tap` sees every event fed from the window or from synthetic input, with the
  // index of the frame whose BeginFrame() takes it first (frames counted from 0).
  using EventTap = std::function<void(long frame, const InputEvent& event)>;
  void SetEventTap(EventTap tap) { tap_ = std::move(tap); }
  // Replay: while on, events from the window and synthetic input are dropped and only Replay()
  // feeds the input, so a recorded session sees exactly its own events.
  void SetReplaying(bool on) { replaying_ = on; }
  bool replaying() const { return replaying_; }
  void Replay(const InputEvent& event);
  // Frames begun so far: the index of the next frame.
  long frameIndex() const { return frame_; }

 private:
  using Event = InputEvent;
  void Feed(const InputEvent& event);
  void Take(const InputEvent& event);
  std::deque<Event> queue_;
  SyntheticInput synthetic_;
  bool down_ = false, up_ = false, held_ = false;
  glm::vec2 position_{0.0f};
  int width_ = 1080, height_ = 1920;
  std::set<Key> keysDown_, keysUp_, keysHeld_;
  std::function<bool(glm::vec2)> overUi_;
  EventTap tap_;
  bool replaying_ = false;
  long frame_ = 0;
};

}  // namespace eng
