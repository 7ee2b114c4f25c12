#pragma once
// The bot's eye on the tool it drags: while the finger is down it follows, frame by frame, where
// the tool shows on screen and where the finger goes, and over every stretch of the drag it
// compares the two. A tool that moves against the finger is a fault a person would see at once.
#include <optional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace eng {
class Runtime;
class Transform;
}  // namespace eng

namespace bot {

// The tool a phase drags, as the bot sees it: the point of it that should follow the finger and
// the name the report gives it. No point: nothing is being dragged.
struct DraggedTool {
  eng::Transform* point = nullptr;
  std::string name;
};

class FingerWatch {
 public:
  // Pixels of finger travel (on a 960-pixel-high screen) after which a stretch is judged.
  static constexpr float kStretch = 90.0f;
  // A stretch shorter than this when the finger lifts says nothing.
  static constexpr float kShortest = 24.0f;
  // The tool's move against the finger, as a share of the finger's, that counts as a fault.
  static constexpr float kAgainst = 0.25f;

  // One frame: the tool being dragged (none when the phase drags nothing) and what the screen
  // shows. Returns the tool's name once it has moved against the finger over a stretch.
  std::optional<std::string> Look(eng::Runtime& rt, const DraggedTool& tool);
  // Forgets the stretch under way (a new phase, a new level).
  void Reset();

 private:
  std::optional<std::string> Judge(float screenHeight);

  bool mHeld = false;
  std::string mName;
  glm::vec2 mLastFinger{0.0f};
  glm::vec3 mLastToolWorld{0.0f};
  glm::vec2 mFinger{0.0f}, mTool{0.0f};  // summed moves over the stretch
  float mTravel = 0.0f;                  // the finger's path length over the stretch
  float mAgainst = 0.0f;                 // the tool's moves against the finger's, frame by frame
  glm::vec2 mGapStart{0.0f}, mGapEnd{0.0f};  // from the finger to the tool, then and now
};

}  // namespace bot
