#include "content/painting/PolishColors.h"

#include <algorithm>
#include <cmath>

#include "content/salon/SalonProps.h"
#include "engine/core/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace polish_colors {
namespace {

using eng::mathf::Rgb;

struct Entry {
  const char* name;
  eng::Color color;
};

// This order is the order of All. The name also ends the colour's asset path, so renaming an entry
// moves its picture.
const Entry kPalette[] = {
    {"Rose", Rgb(236, 72, 128)},     {"Coral", Rgb(255, 112, 96)},   {"Cherry", Rgb(196, 20, 48)},
    {"Peach", Rgb(255, 176, 140)},   {"Sun", Rgb(255, 204, 60)},     {"Mint", Rgb(110, 214, 170)},
    {"Jade", Rgb(20, 150, 120)},     {"Sky", Rgb(110, 190, 250)},    {"Navy", Rgb(40, 60, 150)},
    {"Lilac", Rgb(186, 150, 240)},   {"Plum", Rgb(120, 40, 120)},    {"Nude", Rgb(226, 180, 160)},
    {"Snow", Rgb(250, 248, 246)},    {"Night", Rgb(36, 30, 44)},
};

constexpr int kW = 96, kH = 128;

// Inside a rounded box from lo to hi with corner radius r.
bool InBox(float x, float y, float x0, float y0, float x1, float y1, float r) {
  // A texel is inside when it lies within r of the box shrunk by r on each side. r may be at most
  // half the shorter side, or std::clamp gets a low bound above its high one; the shine, 8 wide
  // with r 4, is just at that limit.
  const float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r && x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

eng::Color Shaded(eng::Color c, float k) { return eng::Color(c.r * k, c.g * k, c.b * k, 1.0f); }

}  // namespace

std::shared_ptr<eng::Sprite> MakeBottleSprite(eng::Color color) {
  auto tex = std::make_shared<eng::Texture>(kW, kH, eng::Color(0, 0, 0, 0));
  const eng::Color outline = Rgb(107, 74, 110);
  const eng::Color cap = Rgb(60, 44, 62);
  for (int py = 0; py < kH; ++py) {
    for (int px = 0; px < kW; ++px) {
      const float x = static_cast<float>(px) + 0.5f, y = static_cast<float>(py) + 0.5f;  // y up
      eng::Color c(0, 0, 0, 0);
      if (InBox(x, y, 8, 4, 88, 78, 22)) c = outline;
      if (InBox(x, y, 13, 9, 83, 73, 17)) {
        // The polish seen through the glass, darker at the sides like a round bottle.
        const float across = (x - 48.0f) / 35.0f;
        c = Shaded(color, 1.0f - 0.25f * across * across);
        if (InBox(x, y, 22, 24, 30, 62, 4)) c = eng::Color(1, 1, 1, 1) * 0.55f + c * 0.45f;  // shine
      }
      if (InBox(x, y, 34, 76, 62, 84, 3)) c = outline;    // neck
      if (InBox(x, y, 30, 82, 66, 124, 8)) c = outline;   // cap outline
      if (InBox(x, y, 34, 86, 62, 120, 6)) c = Shaded(cap, 1.0f + 0.4f * (x < 42 ? 1.0f : 0.0f));
      tex->SetPixel(px, py, c);
    }
  }
  tex->MarkChanged();
  tex->releaseAfterUpload = true;  // shown only
  return std::make_shared<eng::Sprite>(tex);
}

const std::vector<std::shared_ptr<const PaintableColorConfig>>& All() {
  static const std::vector<std::shared_ptr<const PaintableColorConfig>> colors = [] {
    std::vector<std::shared_ptr<const PaintableColorConfig>> list;
    for (const Entry& e : kPalette) {
      auto c = std::make_shared<PaintableColorConfig>();
      c->name = e.name;
      c->color = e.color;
      c->sprite = MakeBottleSprite(e.color);
      c->bottleMaterial = SalonProps::Paint(e.color, 0.92f);
      list.push_back(std::move(c));
    }
    return list;
  }();
  return colors;
}

void RegisterPictures(eng::Assets& assets) {
  for (const auto& c : All()) assets.Register(std::string(kPicturePath) + c->name, c->sprite);
}

}  // namespace polish_colors
