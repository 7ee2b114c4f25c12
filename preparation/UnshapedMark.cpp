#include "preparation/UnshapedMark.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "preparation/ManipulateNailBlob.h"

namespace {
// How sharply the least shaped vertices outweigh the others.
constexpr float kLeftPower = 4.0f;
// The ring's beat: its share of size and its pace (radians a second).
constexpr float kBeat = 0.15f;
constexpr float kBeatSpeed = 6.0f;
}  // namespace

void UnshapedMark::Awake() {
  ManipulateNailBlob::Spawned.Add(this, [this](ManipulateNailBlob* blob) {
    mBlob = blob;
    mUntilLook = 0.0f;
  });
  ManipulateNailBlob::Finished.Add(this, [this](ManipulateNailBlob*) {
    mBlob = nullptr;
    Show(ring, false);
  });
  Show(ring, false);
}

std::optional<glm::vec3> UnshapedMark::LeastShaped(const ManipulateNailBlob& blob) {
  const std::shared_ptr<eng::Mesh> mesh = blob.mesh();
  const std::vector<glm::vec3>& progress = blob.pointProgress();
  if (!mesh || progress.size() != mesh->vertices().size()) return std::nullopt;
  const std::vector<int>& upper = blob.probeVertices();
  const auto& vertices = mesh->vertices();
  glm::vec3 sum(0.0f);
  float weights = 0.0f;
  const auto add = [&](int i) {
    const glm::vec3& p = progress[static_cast<std::size_t>(i)];
    const float left = 1.0f - (p.x + p.y + p.z) / 3.0f;
    if (left <= 0.0f) return;
    const float w = std::pow(left, kLeftPower);
    sum += vertices[static_cast<std::size_t>(i)] * w;
    weights += w;
  };
  if (upper.empty()) {
    for (int i = 0; i < static_cast<int>(vertices.size()); ++i) add(i);
  } else {
    for (int i : upper) add(i);
  }
  if (weights <= 0.0f) return std::nullopt;
  return blob.transform().TransformPoint(sum / weights);
}

void UnshapedMark::Update() {
  ManipulateNailBlob* blob = mBlob.get();
  if (!blob || blob->isAutocompleting() || blob->isFinished() || blob->CalculatePercantage() < kShowFrom) {
    Show(ring, false);
    return;
  }
  // A soft beat draws the eye.
  if (ring) ring->transform().localScale = glm::vec3(1.0f + kBeat * std::sin(static_cast<float>(time().time) * kBeatSpeed));
  mUntilLook -= time().deltaTime;
  if (mUntilLook > 0.0f && ring && ring->activeSelf()) return;
  mUntilLook = kLookEvery;
  const std::optional<glm::vec3> left = LeastShaped(*blob);
  if (!left || !ring) {
    Show(ring, false);
    return;
  }
  ring->transform().SetPosition(*left + glm::vec3(0.0f, lift, 0.0f));
  Show(ring, true);
}

