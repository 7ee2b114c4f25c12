#pragma once
// Pictures of what the screen shows, for snapshots and screenshots. The window backend sets the
// grabber; without a window (headless runs) nothing can be captured and Capture answers null.
#include <filesystem>
#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace eng {

class Runtime;

class ScreenCapture {
 public:
  // rect: x, y, width, height in screen pixels, origin bottom-left. A rectangle reaching past
  // the screen is cut to it.
  using Grabber = std::function<std::shared_ptr<Texture>(glm::ivec4 rect)>;

  void SetGrabber(Grabber grabber) { grabber_ = std::move(grabber); }
  bool available() const { return static_cast<bool>(grabber_); }
  // The last drawn frame's pixels in rect; null when there is no screen or the rect is empty.
  std::shared_ptr<Texture> Capture(glm::ivec4 rect) const;
  // Captures rect and writes it as an opaque PNG.
  bool SavePng(glm::ivec4 rect, const std::filesystem::path& file) const;

  static ScreenCapture& Of(Runtime& runtime);

 private:
  Grabber grabber_;
};

}  // namespace eng
