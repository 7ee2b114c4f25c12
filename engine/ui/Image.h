#pragma once
// A picture on the UI: a sprite (or plain colour when none), tinted by its colour, drawn
// stretched (Simple), nine-sliced by the sprite's borders (Sliced) or partly filled (Filled,
// for progress bars and radial timers). Optional rounded corners are cut into the geometry with
// a soft one-pixel edge, so plain colour panels and buttons need no artwork.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Image : public ComponentOf<Image, Graphic> {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  // Fill origins, by method (the value of fillOrigin).
  enum OriginHorizontal { OriginLeft = 0, OriginRight = 1 };
  enum OriginVertical { OriginBottom = 0, OriginTop = 1 };
  enum Origin90 { Origin90BottomLeft = 0, Origin90TopLeft = 1, Origin90TopRight = 2, Origin90BottomRight = 3 };
  enum Origin180 { Origin180Bottom = 0, Origin180Left = 1, Origin180Top = 2, Origin180Right = 3 };
  enum Origin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  float fillAmount = 1.0f;  // 0..1
  bool fillClockwise = true;
  bool fillCenter = true;   // Sliced: draw the middle
  bool preserveAspect = false;
  float pixelsPerUnitMultiplier = 1.0f;  // Sliced: larger values give thinner borders
  float cornerRadius = 0.0f;             // in own units; Simple and Filled images

  // Sets the rect's size to the sprite's size.
  void SetNativeSize();

  void PopulateMesh(UiMesh& mesh, const UiRect& rect, float pixelsPerUnit) override;
  void WriteLookKey(UiChangeKey& key) const override;

 private:
  void PopulateSliced(UiMesh& mesh, const UiRect& rect);
  UiRect DrawRect(const UiRect& rect) const;
};

}  // namespace eng
