/*
 * Registers the camera with its runtime while enabled and stamps each activation from a
 * process-wide counter.
 */
#include "engine/render/VirtualCamera.h"

#include <atomic>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace eng {

namespace {
std::atomic<std::uint64_t> gActivations{0};
}

bool VirtualCamera::IsLive() const { return enabled() && !isDestroying() && gameObject()->activeInHierarchy(); }

void VirtualCamera::OnEnable() {
  MoveToTopOfPrioritySubqueue();
  RenderRegistry::Of(runtime()).virtualCameras.Add(this, renderSlot_);
}

void VirtualCamera::OnDisable() { renderSlot_.Leave(); }

// Incrementing first makes the earliest stamp 1, above the 0 of a camera not yet activated.
void VirtualCamera::MoveToTopOfPrioritySubqueue() { activationStamp_ = ++gActivations; }

}  // namespace eng
