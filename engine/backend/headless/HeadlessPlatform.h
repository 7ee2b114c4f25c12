#pragma once
// The backend of tests, bots and CI: no window, no GL, no audio device; fixed 1/60 s frames.
#include <memory>

#include "engine/backend/Platform.h"

namespace eng {

std::unique_ptr<Platform> MakeHeadlessPlatform();

}  // namespace eng
