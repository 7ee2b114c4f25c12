#pragma once
// Shows the player where the acrylic still wants brushing: once half the shaping is done, a
// glowing ring sits on the blob over its least shaped part (the vertices of the blob's upper
// side, the least shaped weighing most) and follows it as the player works, until the blob
// finishes itself.
#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ManipulateNailBlob;

class UnshapedMark : public eng::ComponentOf<UnshapedMark> {
 public:
  // Shaping progress from which the ring shows.
  static constexpr float kShowFrom = 0.5f;
  // Seconds between two looks at the blob.
  static constexpr float kLookEvery = 0.15f;

  eng::Ref<eng::GameObject> ring;
  // How far over the blob's surface the ring floats (world units, up).
  float lift = 0.0015f;

  void Awake() override;
  void Update() override;

  // The middle of what is left to shape, in the world; none when all is shaped.
  static std::optional<glm::vec3> LeastShaped(const ManipulateNailBlob& blob);

 private:
  eng::Handle<ManipulateNailBlob> mBlob;
  float mUntilLook = 0.0f;
};
