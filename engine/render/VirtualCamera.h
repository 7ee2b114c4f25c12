#pragma once
// A preset view: a camera pose (its object's transform) and lens that the main camera's
// CameraBrain moves to while this object is active. Among several active ones the brain follows
// the highest priority; on a tie, the one activated last.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/RenderRegistry.h"

namespace eng {

class VirtualCamera : public ComponentOf<VirtualCamera> {
 public:
  int priority = 10;
  float fieldOfView = 60.0f;
  float orthographicSize = 5.0f;
  // When above 0, the view is framed on a subject this far along its forward axis: a blend from
  // another framed view keeps the moving camera aimed at the subject between the two, so a
  // close-up that swings round the subject never looks away from it.
  float subjectDistance = 0.0f;

  bool IsLive() const;  // object active in the hierarchy and component enabled
  std::uint64_t activationStamp() const { return activationStamp_; }
  // Makes this one the most recently activated of its priority.
  void MoveToTopOfPrioritySubqueue();

  // Listed for the camera brains while live.
  void OnEnable() override;
  void OnDisable() override;

 private:
  RenderSlot renderSlot_;
  std::uint64_t activationStamp_ = 0;
};

}  // namespace eng
