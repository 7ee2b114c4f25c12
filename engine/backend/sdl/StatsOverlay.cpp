#include "engine/backend/sdl/StatsOverlay.h"

#include <algorithm>
#include <cstdio>

#include "engine/ui/Fonts.h"

namespace eng {

namespace {
constexpr double kRefreshSeconds = 0.5;

void AddQuad(UiBatch& b, glm::vec2 lo, glm::vec2 hi, Color color) {
  const auto base = static_cast<std::uint32_t>(b.vertices.size());
  b.vertices.push_back({{lo.x, lo.y}, {0, 0}, color});
  b.vertices.push_back({{hi.x, lo.y}, {1, 0}, color});
  b.vertices.push_back({{hi.x, hi.y}, {1, 1}, color});
  b.vertices.push_back({{lo.x, hi.y}, {0, 1}, color});
  b.indices.insert(b.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}
}  // namespace

std::vector<std::string> StatsOverlay::Lines(const FrameStats::Summary& recent, double seconds) {
  char a[128], b[128], c[128];
  const double fps = seconds > 0 ? static_cast<double>(recent.frames) / seconds : 0.0;
  std::snprintf(a, sizeof a, "%s  %.0f fps", recent.section.c_str(), fps);
  std::snprintf(b, sizeof b, "frame %.1f ms  p95 %.1f  work %.1f", recent.medianMs, recent.p95Ms, recent.workMedianMs);
  std::snprintf(c, sizeof c, "draws %d  uploads %ld", recent.drawsMedian, recent.textureUploads);
  return {a, b, c};
}

void StatsOverlay::Update(FrameStats& stats, double now) {
  if (lastRefresh_ < 0) {
    stats.TakeRecent();
    lastRefresh_ = now;
    return;
  }
  if (now - lastRefresh_ < kRefreshSeconds) return;
  lines_ = Lines(stats.TakeRecent(), now - lastRefresh_);
  lastRefresh_ = now;
}

void StatsOverlay::AppendTo(UiDrawList& list, int width, int height) const {
  if (!shown_ || lines_.empty()) return;
  const int pixelSize = std::max(10, height / 60);
  const float margin = static_cast<float>(pixelSize) * 0.5f;
  std::vector<std::shared_ptr<Texture>> textures;
  float widest = 0, tall = 0;
  for (const std::string& line : lines_) {
    auto t = Fonts::RenderLine(line, pixelSize, FontStyle::Normal);
    if (t) {
      widest = std::max(widest, static_cast<float>(t->width()));
      tall += static_cast<float>(t->height());
    }
    textures.push_back(std::move(t));
  }
  const float top = static_cast<float>(height) - margin;
  UiBatch& back = list.batches.emplace_back();
  AddQuad(back, {margin, top - tall - margin}, {std::min(static_cast<float>(width), margin * 3 + widest), top},
          {0.0f, 0.0f, 0.0f, 0.6f});
  float y = top - margin * 0.5f;
  for (const auto& t : textures) {
    if (!t) continue;
    const float h = static_cast<float>(t->height());
    UiBatch& text = list.batches.emplace_back();
    text.texture = t;
    AddQuad(text, {margin * 2, y - h}, {margin * 2 + static_cast<float>(t->width()), y}, {1.0f, 1.0f, 0.6f, 1.0f});
    y -= h;
  }
}

}  // namespace eng
