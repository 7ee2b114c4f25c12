/*
 * Passes rectangles to the installed grabber and writes the result as a PNG. SavePng goes through
 * Capture, so a missing grabber or an empty rectangle ends in a warning and false.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/ImageFile.h"

namespace eng {

std::shared_ptr<Texture> ScreenCapture::Capture(glm::ivec4 rect) const {
  if (!grabber_ || rect.z <= 0 || rect.w <= 0) return nullptr;
  return grabber_(rect);
}

bool ScreenCapture::SavePng(glm::ivec4 rect, const std::filesystem::path& file) const {
  auto picture = Capture(rect);
  if (!picture) {
    Debug::LogWarning("No screen to capture for " + file.string());
    return false;
  }
  return ImageFile::WritePng(*picture, file, true);
}

ScreenCapture& ScreenCapture::Of(Runtime& runtime) { return runtime.Singleton<ScreenCapture>(); }

}  // namespace eng
