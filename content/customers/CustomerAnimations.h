#pragma once
// The customer's animations, built by code from the poses of CustomerPose: she walks in from
// the salon door to the chair, sits down, waits, and later stands up, cheers and walks back
// out (or, when skipped, walks out without cheering). The clips move her root along the floor
// of her parent (the customer spot) and call the key-frame events her Character listens to.
//
//   walk_in --(end)--> sit_down --(end)--> sitting (loops)
//   sit_down / sitting --"walkOut"--> walk_out          (stand up, cheer, walk out)
//   sit_down / sitting --"skipWalkOut"--> skip_walk_out (stand up, walk out)
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

namespace eng {
class AnimationClip;
class AnimatorController;
}  // namespace eng

// Where she walks, in her parent's space (metres, y up, yaw in degrees about y; yaw 0 faces +z).
struct CustomerWalkPath {
  std::vector<glm::vec3> doorToChair;  // floor points from behind the door to beside the chair
  glm::vec3 chairFront{0.0f};          // floor point in front of the seat, where she turns to sit
  glm::vec3 seat{0.0f};                // the seat's top (her root while she sits)
  float seatYaw = 180.0f;              // the way she faces on the chair
  float walkSpeed = 0.95f;             // metres per second
};

// The way through the salon stage (SalonStage coordinates): in by the door in the back wall,
// round the front of the manicure table's chair.
CustomerWalkPath SalonCustomerPath();

struct CustomerClips {
  std::shared_ptr<eng::AnimationClip> walkIn, sitDown, sitting, walkOut, skipWalkOut;
};
CustomerClips BuildCustomerClips(const CustomerWalkPath& path);
// The controller over those clips (state names as in the diagram above).
std::shared_ptr<eng::AnimatorController> BuildCustomerController(const CustomerWalkPath& path);
