/*
 * Gives each graphic's triangles in screen pixels, rebuilding them only when their inputs change.
 * ScreenParts writes those inputs into a scratch key and compares it with the key stored for the
 * graphic; on a difference Build fills a local mesh and maps it. Sweep belongs after the
 * ScreenParts calls of a draw list, since it drops the entries they did not mark.
 */
#include "engine/ui/UiMeshCache.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/ui/Fonts.h"
#include "engine/ui/Graphic.h"

namespace eng {

namespace {

float PixelsPerUnit(const glm::mat4& m) {
  const float sx = glm::length(glm::vec2(m[0][0], m[0][1]));
  const float sy = glm::length(glm::vec2(m[1][0], m[1][1]));
  // The geometric mean of both axis scales: 2 and 8 give 4. The floor keeps a matrix collapsed to
  // zero from giving a scale of 0.
  return std::max(1e-3f, std::sqrt(sx * sy));
}

// The screen position of a point of the graphic's plane (z = 0, no perspective in the UI).
glm::vec2 Map(const glm::mat4& m, glm::vec2 p) {
  return glm::vec2(m[0]) * p.x + glm::vec2(m[1]) * p.y + glm::vec2(m[3]);
}

}  // namespace

const std::vector<UiMeshPart>& UiMeshCache::ScreenParts(const Graphic& graphic, const glm::mat4& matrix,
                                                       const UiRect& rect, float alpha) {
  key_.Clear();
  graphic.WriteLayoutKey(key_);
  graphic.WriteLookKey(key_);
  key_.Add(matrix);
  key_.Add(rect);
  key_.Add(alpha);
  key_.Add(Fonts::generation());
  Entry& entry = entries_[graphic.token().get()];
  entry.used = true;
  if (!(entry.key == key_)) {
    // The entry takes the new key, and the scratch key gets the old one's storage to reuse.
    std::swap(entry.key, key_);
    Build(graphic, matrix, rect, alpha, entry.parts);
  }
  return entry.parts;
}

void UiMeshCache::Build(const Graphic& graphic, const glm::mat4& matrix, const UiRect& rect, float alpha,
                        std::vector<UiMeshPart>& out) {
  ++built_;
  local_.Clear();
  // PopulateMesh is not const (texts keep their line layout); the graphic is not changed.
  const_cast<Graphic&>(graphic).PopulateMesh(local_, rect, PixelsPerUnit(matrix));
  const Color tint = graphic.transitionTint() * Color(1.0f, 1.0f, 1.0f, alpha);
  // Rotated or skewed text is not snapped.
  const bool axisAligned = std::abs(matrix[0][1]) < 1e-6f && std::abs(matrix[1][0]) < 1e-6f;
  out.clear();
  for (const UiMeshPart& part : local_.parts()) {
    if (part.indices.empty()) continue;
    UiMeshPart& screen = out.emplace_back();
    screen.texture = part.texture;
    screen.indices = part.indices;
    glm::vec2 snap(0.0f);
    if (part.pixelSnap && axisAligned && !part.vertices.empty()) {
      const glm::vec2 first = Map(matrix, part.vertices.front().position);
      // One shift serves the whole part, so the spacing inside it is unchanged: a first vertex at
      // x = 10.3 moves everything by -0.3.
      snap = glm::round(first) - first;
    }
    screen.vertices.reserve(part.vertices.size());
    for (const UiVertex& v : part.vertices) {
      screen.vertices.push_back(UiVertex{Map(matrix, v.position) + snap, v.uv, v.color * tint});
    }
  }
}

void UiMeshCache::Sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!it->second.used) {
      it = entries_.erase(it);
    } else {
      // Cleared for the next round; an entry not asked for again by then is erased.
      it->second.used = false;
      ++it;
    }
  }
}

}  // namespace eng
