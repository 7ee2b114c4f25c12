/*
 * Paints the tool icons in code, pixel by pixel, from signed distance functions. A maker takes a
 * blank transparent texture, lays shapes on it from back to front with Fill, and passes it to
 * Finish, which wraps it in a sprite. Later fills cover earlier ones, so the order of the calls is
 * what makes the outlines, borders and shines come out. RegisterToolIcons ties the makers to asset
 * paths, one loader per enum value, so an icon is painted when its loader runs and not at
 * registration.
 */
#include "content/meta/ToolIcons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "meta/ToolsUi.h"

namespace {

constexpr int kSize = 128;
constexpr float kPi = 3.14159265f;

// Signed distance in icon units (the icon spans -1..1, y up); negative inside.
using Shape = std::function<float(glm::vec2)>;

// Draws a shape over what the icon holds, with an edge one pixel soft.
void Fill(eng::Texture& tex, const Shape& shape, eng::Color color) {
  // Width of one pixel in icon units: 2 / 128 = 0.015625.
  const float pixel = 2.0f / kSize;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // The half steps sample the pixel's centre, so x = 0 gives -0.992 and x = 127 gives 0.992,
      // the same margin on both sides.
      const glm::vec2 p{(x + 0.5f) * pixel - 1.0f, (y + 0.5f) * pixel - 1.0f};
      // Distance becomes coverage across one pixel: 0.5 on the edge, 1 from half a pixel inside, 0
      // from half a pixel outside. This holds for shapes that return a true distance near their
      // edge; a wrongly scaled one gets a blurred or jagged rim.
      const float cover = std::clamp(0.5f - shape(p) / pixel, 0.0f, 1.0f);
      if (cover <= 0.0f) continue;
      const float a = cover * color.a;
      const eng::Color under = tex.GetPixel(x, y);
      // Source-over blending with alpha kept apart from the colour. At half cover on a blank pixel
      // outA is 0.5 and the mix divides by it again, so the result is the full colour at half
      // alpha, with nothing of the hidden colour below.
      const float outA = a + under.a * (1.0f - a);
      auto mix = [&](float c, float u) { return outA > 0.0f ? (c * a + u * under.a * (1.0f - a)) / outA : 0.0f; };
      tex.SetPixel(x, y, {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), outA});
    }
  }
}

float Circle(glm::vec2 p, glm::vec2 c, float r) { return glm::length(p - c) - r; }

// Distance to the segment from a to b, less the radius. h is how far along the segment the nearest
// point lies, clamped so the ends come out round. a and b must differ, or the division is 0 / 0.
float Capsule(glm::vec2 p, glm::vec2 a, glm::vec2 b, float r) {
  const glm::vec2 pa = p - a, ba = b - a;
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - r;
}

// Turns the point back by the angle, which makes the box appear turned forward by it. The half
// size already includes the rounding: with half 0.78 and r 0.14 the side still lies at 0.78. Keep
// r no larger than the smaller half size.
float RoundBox(glm::vec2 p, glm::vec2 c, glm::vec2 half, float r, float angle) {
  const float s = std::sin(-angle), co = std::cos(-angle);
  glm::vec2 q = p - c;
  q = {q.x * co - q.y * s, q.x * s + q.y * co};
  const glm::vec2 d = glm::abs(q) - half + glm::vec2(r);
  return glm::length(glm::max(d, glm::vec2(0.0f))) + std::min(std::max(d.x, d.y), 0.0f) - r;
}

// Any simple polygon: distance to the nearest edge, negative inside (even-odd rule).
float Polygon(glm::vec2 p, const std::vector<glm::vec2>& v) {
  // d stays a squared distance until the return, which saves a root per edge. The list must hold
  // at least one corner.
  float d = glm::dot(p - v[0], p - v[0]);
  bool inside = false;
  // j trails i by one and starts at the last corner, so the closing edge is tested too.
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    const glm::vec2 e = v[j] - v[i], w = p - v[i];
    const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    d = std::min(d, glm::dot(b, b));
    // The first test lets through just the edges that cross the point's height, which also keeps
    // level edges, and so a zero divisor, out of the division.
    if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x) {
      inside = !inside;
    }
  }
  return inside ? -std::sqrt(d) : std::sqrt(d);
}

// Corners alternate between the outer and inner radius, starting straight up. Five points give ten
// corners 36 degrees apart; with outer 0.9 and a centre at y -0.05 the top tip lands at 0.85.
std::vector<glm::vec2> Star(int points, float outer, float inner, glm::vec2 c = {0, 0}) {
  std::vector<glm::vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    const float a = kPi * 0.5f + i * kPi / points;
    const float r = i % 2 == 0 ? outer : inner;
    v.push_back(c + glm::vec2(std::cos(a), std::sin(a)) * r);
  }
  return v;
}

float Union(float a, float b) { return std::min(a, b); }

// Call this after the last Fill, so that the change mark comes after the pixel writes.
std::shared_ptr<eng::Sprite> Finish(const std::shared_ptr<eng::Texture>& tex) {
  tex->filter = eng::Texture::Filter::Linear;
  tex->wrap = eng::Texture::Wrap::Clamp;
  tex->MarkChanged();
  return std::make_shared<eng::Sprite>(tex);
}

std::shared_ptr<eng::Texture> Blank() { return std::make_shared<eng::Texture>(kSize, kSize, eng::Color{1, 1, 1, 0}); }

eng::Color Shade(eng::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// One colour per tool, in the salon's pastel range.
const eng::Color kToolColors[] = {
    eng::mathf::Rgb(245, 140, 180), eng::mathf::Rgb(168, 126, 222), eng::mathf::Rgb(118, 205, 178),
    eng::mathf::Rgb(255, 176, 72),  eng::mathf::Rgb(110, 170, 235), eng::mathf::Rgb(240, 110, 110),
    eng::mathf::Rgb(250, 210, 80),  eng::mathf::Rgb(150, 200, 100), eng::mathf::Rgb(205, 150, 120),
};
const eng::Color kOutline = eng::mathf::Rgb(107, 74, 110);
const eng::Color kWhite = eng::mathf::Rgb(255, 255, 255);
const eng::Color kSteel = eng::mathf::Rgb(190, 196, 210);

}  // namespace

// A file lies across the icon; four builds (slim file, wide file, buffer block, boat file),
// each with a grit band of a darker shade.
std::shared_ptr<eng::Sprite> MakeFilerIcon(Filing filer) {
  // Colour repeats after 9 values and build after 4, so a pair of both comes back after 36. Value
  // 9 has the first colour again, but on the wide file.
  const int i = static_cast<int>(filer);
  const eng::Color color = kToolColors[i % 9];
  auto tex = Blank();
  const glm::vec2 a{-0.72f, -0.72f}, b{0.72f, 0.72f};
  Shape body, grit;
  switch (i % 4) {
    case 0:
      body = [=](glm::vec2 p) { return Capsule(p, a, b, 0.16f); };
      grit = [=](glm::vec2 p) { return Capsule(p, a * 0.55f, b * 0.55f, 0.09f); };
      break;
    case 1:
      body = [=](glm::vec2 p) { return Capsule(p, a * 0.85f, b * 0.85f, 0.26f); };
      grit = [=](glm::vec2 p) { return Capsule(p, a * 0.6f, b * 0.6f, 0.15f); };
      break;
    case 2:
      body = [](glm::vec2 p) { return RoundBox(p, {0, 0}, {0.78f, 0.34f}, 0.14f, kPi / 4); };
      grit = [](glm::vec2 p) { return RoundBox(p, {0, 0}, {0.78f, 0.16f}, 0.08f, kPi / 4); };
      break;
    default:
      // An ellipse along the diagonal: q is the point turned by 45 degrees (0.7071 is 1 / sqrt 2).
      // Scaling by the short half axis gives a true distance across the file but too small a one
      // at its tips, where 0.1 outside reads as 0.03. The outline therefore grows by about 0.17
      // there instead of 0.05.
      body = [](glm::vec2 p) {
        const glm::vec2 q{(p.x + p.y) * 0.7071f, (p.y - p.x) * 0.7071f};
        return (glm::length(q / glm::vec2(1.0f, 0.3f)) - 1.0f) * 0.3f;
      };
      grit = [](glm::vec2 p) {
        const glm::vec2 q{(p.x + p.y) * 0.7071f, (p.y - p.x) * 0.7071f};
        return (glm::length(q / glm::vec2(0.7f, 0.14f)) - 1.0f) * 0.14f;
      };
      break;
  }
  // Taking 0.05 off the distance grows the shape by about three pixels. It goes down first, so the
  // body painted next leaves a rim of it showing.
  Fill(*tex, [&](glm::vec2 p) { return body(p) - 0.05f; }, kOutline);
  Fill(*tex, body, color);
  Fill(*tex, grit, Shade(color, 0.78f));
  // A shine along the upper edge.
  Fill(*tex, [=](glm::vec2 p) { return Capsule(p, a * 0.8f + glm::vec2(-0.06f, 0.06f), b * 0.2f + glm::vec2(-0.06f, 0.06f), 0.025f); },
       {1, 1, 1, 0.7f});
  return Finish(tex);
}

std::shared_ptr<eng::Sprite> MakeStickerIcon(Sticker sticker) {
  // The number picks the shape directly, without wrapping: 8 and above draw the cloud, and differ
  // by colour alone.
  const int i = static_cast<int>(sticker);
  const eng::Color color = kToolColors[i % 9];
  Shape shape;
  switch (i) {
    case 0: {  // star
      // The corners are worked out once and captured by value, since the shape is called after
      // this block has ended.
      const auto v = Star(5, 0.9f, 0.4f, {0, -0.05f});
      shape = [v](glm::vec2 p) { return Polygon(p, v); };
      break;
    }
    case 1:  // heart
      shape = [](glm::vec2 p) {
        const float lobes = Union(Circle(p, {-0.4f, 0.34f}, 0.42f), Circle(p, {0.4f, 0.34f}, 0.42f));
        return Union(lobes, Polygon(p, {{-0.79f, 0.22f}, {0.0f, 0.3f}, {0.79f, 0.22f}, {0.0f, -0.86f}}));
      };
      break;
    case 2:  // flower
      shape = [](glm::vec2 p) {
        float d = Circle(p, {0, 0}, 0.3f);
        for (int k = 0; k < 5; ++k) {
          const float a = kPi * 0.5f + k * 2 * kPi / 5;
          d = Union(d, Circle(p, glm::vec2(std::cos(a), std::sin(a)) * 0.5f, 0.34f));
        }
        return d;
      };
      break;
    case 3:  // crescent moon
      // The larger of one distance and the negative of another cuts the second circle out of the
      // first. At the second circle's centre the values are -0.36 and 0.66, so the point counts as
      // outside.
      shape = [](glm::vec2 p) { return std::max(Circle(p, {0, 0}, 0.82f), -Circle(p, {0.38f, 0.26f}, 0.66f)); };
      break;
    case 4:  // diamond
      shape = [](glm::vec2 p) { return Polygon(p, {{0, -0.9f}, {0.78f, 0.2f}, {0.45f, 0.62f}, {-0.45f, 0.62f}, {-0.78f, 0.2f}}); };
      break;
    case 5:  // butterfly
      shape = [](glm::vec2 p) {
        const float wings = Union(Union(Circle(p, {-0.44f, 0.3f}, 0.4f), Circle(p, {0.44f, 0.3f}, 0.4f)),
                                  Union(Circle(p, {-0.36f, -0.4f}, 0.3f), Circle(p, {0.36f, -0.4f}, 0.3f)));
        return Union(wings, Capsule(p, {0, -0.6f}, {0, 0.6f}, 0.1f));
      };
      break;
    case 6:  // drop
      shape = [](glm::vec2 p) { return Union(Circle(p, {0, -0.25f}, 0.56f), Polygon(p, {{-0.5f, -0.02f}, {0.5f, -0.02f}, {0, 0.92f}})); };
      break;
    case 7:  // lightning bolt
      shape = [](glm::vec2 p) {
        // The outline is concave, which the even-odd test in Polygon handles without splitting it.
        return Polygon(p, {{0.2f, 0.92f}, {-0.5f, -0.05f}, {-0.05f, -0.05f}, {-0.25f, -0.92f}, {0.5f, 0.12f}, {0.06f, 0.12f}});
      };
      break;
    default:  // cloud
      shape = [](glm::vec2 p) {
        // The side puffs and the box end at the same height, -0.12 - 0.38 = -0.28 - 0.22 = -0.5,
        // which gives the cloud its flat base.
        return Union(Union(Circle(p, {-0.42f, -0.12f}, 0.38f), Circle(p, {0.42f, -0.12f}, 0.38f)),
                     Union(Circle(p, {0.0f, 0.2f}, 0.48f), RoundBox(p, {0, -0.28f}, {0.7f, 0.22f}, 0.2f, 0.0f)));
      };
      break;
  }
  auto tex = Blank();
  // A sticker: a white peel border around the coloured shape.
  Fill(*tex, [&](glm::vec2 p) { return shape(p * 1.12f) / 1.12f - 0.09f; }, Shade(kOutline, 1.0f));
  // Scaling the point by 1.12 shrinks the shape to about 89 percent and leaves room for the
  // border; dividing the result by 1.12 turns it back into icon units. The growths of 0.09 and
  // 0.065 leave a dark ring of 0.025 around the white.
  Fill(*tex, [&](glm::vec2 p) { return shape(p * 1.12f) / 1.12f - 0.065f; }, kWhite);
  Fill(*tex, [&](glm::vec2 p) { return shape(p * 1.12f) / 1.12f; }, color);
  Fill(*tex, [&](glm::vec2 p) { return Circle(p, {-0.28f, 0.3f}, 0.09f); }, {1, 1, 1, 0.6f});
  return Finish(tex);
}

// A drill pen from the lower left to the upper right: a coloured body with a grip band, a
// steel collar, and a bit whose shape differs per machine.
std::shared_ptr<eng::Sprite> MakeMachineIcon(Machine machine) {
  const int i = static_cast<int>(machine);
  // The shift by four starts the machines on another colour than the filers and stickers of the
  // same number.
  const eng::Color color = kToolColors[(i + 4) % 9];
  auto tex = Blank();
  const glm::vec2 tail{-0.75f, -0.75f}, neck{0.3f, 0.3f};
  Fill(*tex, [&](glm::vec2 p) { return Capsule(p, tail, neck, 0.27f); }, kOutline);
  Fill(*tex, [&](glm::vec2 p) { return Capsule(p, tail, neck, 0.22f); }, color);
  // A hair wider than the body's 0.22, so no body colour shows beside the band.
  Fill(*tex, [&](glm::vec2 p) { return Capsule(p, {-0.2f, -0.2f}, {0.0f, 0.0f}, 0.23f); }, Shade(color, 0.75f));
  Fill(*tex, [&](glm::vec2 p) { return Capsule(p, {0.34f, 0.34f}, {0.5f, 0.5f}, 0.13f); }, kSteel);
  // The bits are placed from this point, just past the collar, whose round end reaches about 0.59
  // on both axes. The longest ones end near 0.92, still inside the icon.
  const glm::vec2 tip{0.62f, 0.62f};
  Shape bit;
  switch (i % 4) {
    case 0: bit = [=](glm::vec2 p) { return Circle(p, tip + glm::vec2(0.1f), 0.14f); }; break;
    case 1: bit = [=](glm::vec2 p) { return Capsule(p, tip, tip + glm::vec2(0.24f), 0.09f); }; break;
    case 2: bit = [=](glm::vec2 p) { return Polygon(p, {tip + glm::vec2(-0.1f, 0.1f), tip + glm::vec2(0.1f, -0.1f), tip + glm::vec2(0.3f)}); }; break;
    default: bit = [=](glm::vec2 p) { return RoundBox(p, tip + glm::vec2(0.12f), {0.16f, 0.1f}, 0.04f, kPi / 4); }; break;
  }
  Fill(*tex, bit, Shade(kSteel, 0.8f));
  // The power light.
  Fill(*tex, [&](glm::vec2 p) { return Circle(p, {-0.45f, -0.45f}, 0.07f); }, i % 2 == 0 ? kWhite : eng::mathf::Rgb(255, 230, 120));
  return Finish(tex);
}

// The paths must match what the screen asks for: prefix plus enum name. The loaders capture the
// value itself, because the loop variable is gone by the time they run.
void RegisterToolIcons(eng::Assets& assets) {
  for (int i = 0; i < FILING_COUNT; ++i) {
    const auto t = static_cast<Filing>(i);
    assets.RegisterLoader(std::string(ToolsUi::FILER_ICON_PATH) + ToString(t), [t] { return MakeFilerIcon(t); });
  }
  for (int i = 0; i < STICKER_COUNT; ++i) {
    const auto t = static_cast<Sticker>(i);
    assets.RegisterLoader(std::string(ToolsUi::STICKER_ICON_PATH) + ToString(t), [t] { return MakeStickerIcon(t); });
  }
  for (int i = 0; i < MACHINE_COUNT; ++i) {
    const auto t = static_cast<Machine>(i);
    assets.RegisterLoader(std::string(ToolsUi::MACHINE_ICON_PATH) + ToString(t), [t] { return MakeMachineIcon(t); });
  }
}
