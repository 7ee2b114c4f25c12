#pragma once
// Base of everything the UI draws (images, texts): a colour, whether touches can hit it, and
// the geometry it produces for its rectangle.
#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Mathf.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiChangeSource.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiRect.h"

namespace eng {

class RectTransform;

class Graphic : public Component, public UiChangeSource {
 public:
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  bool raycastTarget = true;

  RectTransform* rectTransform() const;

  // A colour that transitions (a button's pressed or disabled look) multiply in; kept apart
  // from `color` so game code and transitions never overwrite each other.
  Color transitionTint() const { return transitionTint_; }
  void SetTransitionTint(Color tint) { transitionTint_ = tint; }

  // Builds the geometry for `rect` (own space). pixelsPerUnit is the number of screen pixels
  // per own unit, for anti-aliasing widths and the raster size of text.
  virtual void PopulateMesh(UiMesh& mesh, const UiRect& rect, float pixelsPerUnit) = 0;
  // Whether a point in own space hits the graphic (its rectangle by default).
  virtual bool HitTest(glm::vec2 local, const UiRect& rect) const { return rect.Contains(local); }

  // What touches can hit (layout) and the colours (look). A graphic adds every field its
  // PopulateMesh reads, calling these first.
  void WriteLayoutKey(UiChangeKey& key) const override;
  void WriteLookKey(UiChangeKey& key) const override;

 private:
  Color transitionTint_{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace eng
