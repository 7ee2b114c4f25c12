#pragma once
// One polish colour of the free-painting and layered-nail palettes: the paint itself, the picture
// on its colour button and the look of the bottle on the table while it is chosen.
#include <memory>
#include <string>

#include "engine/core/Mathf.h"

namespace eng {
class Material;
class Sprite;
}  // namespace eng

struct PaintableColorConfig {
  std::string name;                              // for log lines and the bot ("Coral")
  eng::Color color{1.0f, 1.0f, 1.0f, 1.0f};      // the paint colour, straight alpha
  std::shared_ptr<eng::Sprite> sprite;           // the button picture
  std::shared_ptr<eng::Material> bottleMaterial; // the bottle in this colour
};
