/*
 * Paints the stencil masks, the film picture, the polish bottles and the polish gradients pixel by
 * pixel, and registers them under the paths they are loaded by. Each picture is a colour function
 * over 0..1 coordinates given to Paint, or to PaintSmooth, which wraps Paint and averages several
 * samples for soft outlines. The nail mask, the sheet mask and the film picture read the same
 * stencil_patterns::Cutout value, and that keeps paint, film and holes aligned. The registered
 * loaders capture ids and colours by value, so they don't depend on the loops that made them.
 */
#include "content/decoration/DecorationPictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "content/decoration/PolishColors.h"
#include "content/decoration/StencilPatterns.h"
#include "content/hand/NailShapes.h"
#include "decoration/StencilStepHandler.h"
#include "decoration/StencilUiHandler.h"
#include "engine/core/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "progress/GameEnums.h"

namespace decoration_pictures {
namespace {

using eng::Color;
using eng::mathf::Rgb;

// The stencil film: a soft lilac vinyl.
const Color kFilm = Rgb(214, 196, 240, 230);
// Only red, green and blue matter here: StencilPicture works out the alpha itself.
const Color kFilmEdge = Rgb(150, 120, 190, 255);
const Color kPatternInk = Rgb(245, 120, 170);
const Color kNailNude = Rgb(255, 226, 222);

// t is clamped, so a factor outside 0..1 gives plain a or b and never overshoots.
Color Mix(Color a, Color b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// A colour along a gradient of stops, t = 0 at the first.
Color Along(const std::vector<Color>& stops, float t) {
  // Without this an empty list would reach the index sums below and read before the first stop.
  if (stops.empty()) return Rgb(255, 255, 255);
  if (stops.size() == 1) return stops[0];
  // x counts in gaps between stops: with three stops, t = 0.75 gives x = 1.5, halfway from stop 1
  // to stop 2.
  const float x = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(stops.size() - 1);
  // At t = 1 x is the last index itself; the cap keeps i + 1 in range and the fraction of 1 then
  // yields the last stop.
  const int i = std::min(static_cast<int>(x), static_cast<int>(stops.size()) - 2);
  return Mix(stops[i], stops[i + 1], x - static_cast<float>(i));
}

// A repeatable pseudo-random value in 0..1 for a cell. It depends only on x and y, so sparkles
// stay put however often a picture is drawn; the unsigned products wrap around by design of the
// type.
float Hash(int x, int y) {
  unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFF) / 65535.0f;
}

// Paints a texture with a colour per pixel centre in 0..1 coordinates (row 0 at the bottom).
std::shared_ptr<eng::Texture> Paint(int w, int h, const std::function<Color(float, float)>& at) {
  auto tex = std::make_shared<eng::Texture>(w, h, Color(0.0f));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) tex->SetPixel(x, y, at((x + 0.5f) / w, (y + 0.5f) / h));
  }
  return tex;
}

// The same, averaging 3x3 samples per pixel for smooth outlines (straight alpha).
std::shared_ptr<eng::Texture> PaintSmooth(int w, int h, const std::function<Color(float, float)>& at) {
  constexpr int kSamples = 3;
  return Paint(w, h, [&](float u, float v) {
    glm::vec4 rgbSum(0.0f);
    float alpha = 0.0f;
    for (int i = 0; i < kSamples; ++i) {
      for (int j = 0; j < kSamples; ++j) {
        // The three offsets are -1/3, 0 and +1/3 of a pixel, so the samples stay inside the pixel
        // they are averaged for.
        const float su = u + ((i + 0.5f) / kSamples - 0.5f) / w;
        const float sv = v + ((j + 0.5f) / kSamples - 0.5f) / h;
        const Color c = at(su, sv);
        // Colours are weighted by alpha so that clear samples don't darken an outline. One opaque
        // white sample among nine gives pure white with alpha 1/9.
        rgbSum += glm::vec4(c.r, c.g, c.b, 0.0f) * c.a;
        alpha += c.a;
      }
    }
    // A wholly clear pixel has no colour to average; dividing by its alpha would be a division by
    // zero.
    if (alpha <= 0.0f) return Color(0.0f);
    return Color(rgbSum.x / alpha, rgbSum.y / alpha, rgbSum.z / alpha, alpha / (kSamples * kSamples));
  });
}

// The oval nail outline in a picture's box: inside when |x| is within the row's span.
bool InsideNail(float u, float v) {
  // Callers stretch the nail to leave a margin, so v can fall outside 0..1; those rows are refused
  // before the span is looked up.
  if (v < 0.0f || v > 1.0f) return false;
  const NailOutlineSpan span = NailShapes::Span(NailShape::Oval, v);
  const float x = u * 2.0f - 1.0f;
  return x >= span.left && x <= span.right;
}

// Signed distance to a rounded box, in the units of p: negative inside, 0 on the outline, positive
// outside. For the bottle's body, its centre gives q = (-22, -28) and so -22 - 18 = -40, the
// distance to the nearer side.
float RoundedBox(glm::vec2 p, glm::vec2 center, glm::vec2 half, float radius) {
  glm::vec2 q = glm::abs(p - center) - half + radius;
  return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// How much of the stencil's vinyl covers a point: the nail's box with rounded corners and a clear
// margin, so outside the box (where the sheet repeats the rim) it shows nothing.
float SheetCover(float u, float v) {
  // The factor 200 makes the film reach full cover 0.005 inside the outline, a little over one
  // pixel of a 256 pixel mask.
  return std::clamp(-RoundedBox({u, v}, {0.5f, 0.5f}, {0.47f, 0.47f}, 0.2f) * 200.0f, 0.0f, 1.0f);
}

}  // namespace

std::shared_ptr<eng::Texture> NailMask(int pattern) {
  auto tex = Paint(kMaskSize, kMaskSize, [pattern](float u, float v) {
    return Color(1.0f, 1.0f, 1.0f, stencil_patterns::Cutout(pattern, u, v));
  });
  // Clamping stops the filter from mixing in the opposite edge at the rim.
  tex->wrap = eng::Texture::Wrap::Clamp;
  return tex;
}

std::shared_ptr<eng::Texture> StencilMask(int pattern) {
  // The plain stencil has no sheet: all the colour goes onto the nail.
  return Paint(kMaskSize, kMaskSize, [pattern](float u, float v) {
    // The complement of the nail mask: where the sheet covers fully, a cut-out of 0.25 lets a
    // quarter of the colour through and keeps 0.75 on the film.
    const float sheet = pattern == 0 ? 0.0f : (1.0f - stencil_patterns::Cutout(pattern, u, v)) * SheetCover(u, v);
    return Color(1.0f, 1.0f, 1.0f, sheet);
  });
}

std::shared_ptr<eng::Texture> StencilPicture(int pattern) {
  if (pattern == 0) return Paint(8, 8, [](float, float) { return Color(0.0f); });
  return Paint(kMaskSize, kMaskSize, [pattern](float u, float v) {
    const float sheet = SheetCover(u, v);
    const float cut = stencil_patterns::Cutout(pattern, u, v);
    // A darker line where the cut-out's edge runs, so the pattern reads on the film.
    const float edge = 1.0f - std::abs(cut * 2.0f - 1.0f);
    Color c = Mix(kFilm, kFilmEdge, edge);
    // At a cut of 0.5 the edge is 1, and alpha is half the film's plus 0.5, about 0.95; inside a
    // full cut-out it drops to 0.
    c.a = (kFilm.a * (1.0f - cut) + edge * 0.5f) * sheet;
    return c;
  });
}

std::shared_ptr<eng::Sprite> PatternSprite(int pattern) {
  constexpr int kW = 120, kH = 168;
  auto tex = PaintSmooth(kW, kH, [pattern](float x, float y) {
    // The nail fills the picture with a small margin.
    const float u = (x - 0.1f) / 0.8f, v = (y - 0.06f) / 0.88f;
    if (!InsideNail(u, v)) return Color(0.0f);
    const float ink = stencil_patterns::Cutout(pattern, u, v);
    return Mix(kNailNude, kPatternInk, ink);
  });
  return std::make_shared<eng::Sprite>(tex);
}

std::shared_ptr<eng::Sprite> BottleSprite(const std::vector<Color>& colors, bool sparkles) {
  constexpr int kW = 112, kH = 168;
  const bool skip = colors.empty();
  // Capturing by reference is fine because the lambda has finished running when PaintSmooth
  // returns.
  auto tex = PaintSmooth(kW, kH, [&](float x, float y) {
    const glm::vec2 p(x * kW, y * kH);
    const float body = RoundedBox(p, {56.0f, 52.0f}, {40.0f, 46.0f}, 18.0f);
    const float neck = RoundedBox(p, {56.0f, 104.0f}, {16.0f, 10.0f}, 3.0f);
    const float cap = RoundedBox(p, {56.0f, 138.0f}, {20.0f, 26.0f}, 7.0f);
    // The shapes overlap a little, so the order of the tests decides: the cap hides the neck, and
    // the neck hides the body's top.
    if (cap <= 0.0f) {
      const float shine = std::clamp(1.0f - std::abs(p.x - 48.0f) / 5.0f, 0.0f, 1.0f) * 0.35f;
      return Mix(Rgb(40, 32, 46), Rgb(255, 255, 255), shine);
    }
    if (neck <= 0.0f) return skip ? Rgb(220, 214, 228, 200) : Along(colors, 0.0f);
    if (body > 0.0f) return Color(0.0f);
    if (skip) {
      // An empty glass with a red stroke across it.
      const float d = std::abs((p.x - 16.0f) - (p.y - 8.0f)) / 1.414f;
      // Dividing by the root of two turns the offset from the diagonal into a true distance, so
      // the stroke is 10 pixels wide.
      if (d < 5.0f) return Rgb(230, 70, 90);
      return body > -4.0f ? Rgb(190, 180, 205, 255) : Rgb(240, 236, 246, 170);
    }
    // The body runs from y = 6 to y = 98, so the first colour lies at the top and the last at the
    // bottom.
    Color c = Along(colors, 1.0f - std::clamp((p.y - 6.0f) / 92.0f, 0.0f, 1.0f));
    if (sparkles && Hash(static_cast<int>(p.x / 3), static_cast<int>(p.y / 3)) > 0.93f) c = Mix(c, Rgb(255, 255, 255), 0.7f);
    // The glass's highlight down the left side.
    const float shine = std::clamp(1.0f - std::abs(p.x - 30.0f) / 6.0f, 0.0f, 1.0f) * std::clamp((p.y - 16.0f) / 20.0f, 0.0f, 1.0f);
    c = Mix(c, Rgb(255, 255, 255), shine * 0.55f);
    // A darker rim.
    if (body > -3.0f) c = Mix(c, Rgb(60, 40, 70), 0.35f);
    return c;
  });
  return std::make_shared<eng::Sprite>(tex);
}

std::shared_ptr<eng::Texture> PolishTexture(const std::vector<Color>& colors, bool sparkles) {
  const int size = sparkles ? 128 : 16;
  // Without sparkles a 16 by 64 strip is enough for the gradient; sparkles need 128 by 128, where
  // each pixel is one hash cell.
  auto tex = Paint(size, size * (sparkles ? 1 : 4), [&](float u, float v) {
    Color c = Along(colors, 1.0f - v);
    if (sparkles) {
      const float h = Hash(static_cast<int>(u * size), static_cast<int>(v * size));
      // The brightness grows with the hash, from 0.6 at 0.95 to full white at 1.
      if (h > 0.95f) c = Mix(c, Rgb(255, 255, 255), 0.6f + (h - 0.95f) * 8.0f);
    }
    c.a = 1.0f;
    return c;
  });
  tex->wrap = eng::Texture::Wrap::Clamp;
  return tex;
}

void RegisterDecorationPictures(eng::Assets& assets) {
  for (int id = 0; id < stencil_patterns::kCount; ++id) {
    const std::string name = std::to_string(id);
    assets.RegisterLoader(StencilUiHandler::kNailMaskFolder + name, [id] { return NailMask(id); });
    assets.RegisterLoader(StencilUiHandler::kStencilMaskFolder + name, [id] { return StencilMask(id); });
    assets.RegisterLoader(StencilStepHandler::kStencilPictureFolder + name, [id] { return StencilPicture(id); });
  }
  // The skip bottle has no colours, so it is registered on its own and the loop below starts at 1.
  assets.RegisterLoader(std::string(StencilUiHandler::kBottleFolder) + ToString(StencilColor::None),
                        [] { return BottleSprite({}, false); });
  for (int i = 1; i < STENCIL_COLOR_COUNT; ++i) {
    const auto color = static_cast<StencilColor>(i);
    assets.RegisterLoader(std::string(StencilUiHandler::kBottleFolder) + ToString(color),
                          [color] { return BottleSprite(polish_colors::Of(color), false); });
  }
  for (int i = 0; i < VIP_STENCIL_COLOR_COUNT; ++i) {
    const auto color = static_cast<VipStencilColor>(i);
    assets.RegisterLoader(std::string(StencilUiHandler::kVipBottleFolder) + ToString(color),
                          [color] { return BottleSprite(polish_colors::Of(color), true); });
  }
}

}  // namespace decoration_pictures
