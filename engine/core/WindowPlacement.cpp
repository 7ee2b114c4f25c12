#include "engine/core/WindowPlacement.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Preferences.h"

namespace eng {

namespace {

constexpr const char* kWidth = "window_width";
constexpr const char* kHeight = "window_height";
constexpr const char* kX = "window_x";
constexpr const char* kY = "window_y";
constexpr const char* kFullscreen = "window_fullscreen";
constexpr const char* kMaximized = "window_maximized";
// Desktop coordinates beyond this are no layout of real monitors.
constexpr int kMaxCoordinate = 1 << 20;

long long OverlapArea(glm::ivec2 pos, glm::ivec2 size, const glm::ivec4& d) {
  const long long w = std::min(pos.x + size.x, d.x + d.z) - std::max(pos.x, d.x);
  const long long h = std::min(pos.y + size.y, d.y + d.w) - std::max(pos.y, d.y);
  return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace

std::optional<WindowPlacement> WindowPlacement::Load(const Preferences& prefs, std::string* problem) {
  if (!prefs.HasKey(kWidth) && !prefs.HasKey(kHeight)) return std::nullopt;
  WindowPlacement p;
  p.size = {prefs.GetInt(kWidth, 0), prefs.GetInt(kHeight, 0)};
  auto bad = [&](const std::string& why) -> std::optional<WindowPlacement> {
    if (problem) *problem = why;
    return std::nullopt;
  };
  if (p.size.x < kMinSide || p.size.y < kMinSide || p.size.x > kMaxSide || p.size.y > kMaxSide) {
    return bad("a window of " + std::to_string(p.size.x) + "x" + std::to_string(p.size.y));
  }
  if (prefs.HasKey(kX) && prefs.HasKey(kY)) {
    const glm::ivec2 at{prefs.GetInt(kX, 0), prefs.GetInt(kY, 0)};
    if (std::abs(at.x) > kMaxCoordinate || std::abs(at.y) > kMaxCoordinate) {
      return bad("a window at " + std::to_string(at.x) + "," + std::to_string(at.y));
    }
    p.position = at;
  }
  p.fullscreen = prefs.GetInt(kFullscreen, 0) != 0;
  p.maximized = prefs.GetInt(kMaximized, 0) != 0;
  return p;
}

void WindowPlacement::Save(Preferences& prefs) const {
  prefs.SetInt(kWidth, size.x);
  prefs.SetInt(kHeight, size.y);
  if (position) {
    prefs.SetInt(kX, position->x);
    prefs.SetInt(kY, position->y);
  } else {
    prefs.DeleteKey(kX);
    prefs.DeleteKey(kY);
  }
  prefs.SetInt(kFullscreen, fullscreen ? 1 : 0);
  prefs.SetInt(kMaximized, maximized ? 1 : 0);
}

float WindowPlacement::ScaleForDpi(float dpi) {
  constexpr float kUsualDpi = 96.0f;
  const float ratio = dpi / kUsualDpi;
  if (!(ratio >= 1.5f)) return 1.0f;  // also NaN
  return std::min(4.0f, std::round(ratio * 2.0f) / 2.0f);
}

WindowPlacement WindowPlacement::FittedTo(const std::vector<glm::ivec4>& displays, bool keepAspect) const {
  if (displays.empty()) return *this;
  const glm::ivec2 at = position.value_or(glm::ivec2(displays.front().x, displays.front().y));
  std::size_t best = 0;
  long long bestArea = 0;
  for (std::size_t i = 0; i < displays.size() && position; ++i) {
    const long long area = OverlapArea(at, size, displays[i]);
    if (area > bestArea) bestArea = area, best = i;
  }
  const glm::ivec4 d = displays[best];
  WindowPlacement fitted = *this;
  if (keepAspect) {
    const double scale = std::min({1.0, static_cast<double>(d.z) / size.x, static_cast<double>(d.w) / size.y});
    fitted.size = {std::max(1, static_cast<int>(size.x * scale)), std::max(1, static_cast<int>(size.y * scale))};
  } else {
    fitted.size = glm::min(size, glm::ivec2(d.z, d.w));
  }
  if (!position || bestArea == 0) {
    // Nowhere on any display (or never placed): the middle of the chosen one.
    fitted.position = glm::ivec2(d.x + (d.z - fitted.size.x) / 2, d.y + (d.w - fitted.size.y) / 2);
  } else {
    fitted.position = glm::clamp(*position, glm::ivec2(d.x, d.y), glm::ivec2(d.x + d.z, d.y + d.w) - fitted.size);
  }
  return fitted;
}

}  // namespace eng
