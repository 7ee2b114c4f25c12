#include "engine/render/VirtualCamera.h"

#include <atomic>

#include "engine/core/GameObject.h"

namespace eng {

namespace {
std::atomic<std::uint64_t> gActivations{0};
}

bool VirtualCamera::IsLive() const { return enabled() && !isDestroying() && gameObject()->activeInHierarchy(); }

void VirtualCamera::MoveToTopOfPrioritySubqueue() { activationStamp_ = ++gActivations; }

}  // namespace eng
