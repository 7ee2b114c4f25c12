#pragma once
// The screen-pixel triangles of each drawn graphic, kept from one draw list to the next while
// nothing they are made from changes (the graphic's fields, its rect, where it sits on screen,
// the alpha it is drawn at). A draw list where one bar fills rebuilds one graphic's triangles;
// the others are copied as they are.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/ui/UiChangeKey.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRect.h"

namespace eng {

class Graphic;
struct ObjectToken;

class UiMeshCache {
 public:
  // The graphic's triangles for `rect`, mapped by `matrix` to screen pixels, tinted and faded
  // by `alpha`.
  const std::vector<UiMeshPart>& ScreenParts(const Graphic& graphic, const glm::mat4& matrix, const UiRect& rect,
                                             float alpha);
  // Forgets the graphics not asked for since the last sweep.
  void Sweep();
  std::int64_t builtCount() const { return built_; }

 private:
  struct Entry {
    UiChangeKey key;
    std::vector<UiMeshPart> parts;
    bool used = false;
  };
  void Build(const Graphic& graphic, const glm::mat4& matrix, const UiRect& rect, float alpha,
             std::vector<UiMeshPart>& out);

  // By the graphic's liveness token: the UI tree holds a handle to every graphic it draws, so a
  // token in use is never a destroyed graphic's. A stale entry met again under a reused token
  // is rebuilt unless its key matches, and a matching key makes the same triangles anyway.
  std::unordered_map<const ObjectToken*, Entry> entries_;
  UiChangeKey key_;
  UiMesh local_;
  std::int64_t built_ = 0;
};

}  // namespace eng
