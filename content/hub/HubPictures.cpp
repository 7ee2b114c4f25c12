#include "content/hub/HubPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "content/hand/NailShapes.h"
#include "engine/core/Assets.h"
#include "engine/render/Sprite.h"
#include "progress/Config.h"
#include "progress/ItemPictures.h"

namespace {

constexpr int kNailWidth = 176;
constexpr int kNailHeight = 256;
constexpr int kTinSize = 256;
constexpr int kSamples = 3;  // per axis, for smooth edges

// Inside test in pixel space (x right, y up).
using Shape = std::function<bool(float x, float y)>;
// Colour at a pixel centre.
using Paint = std::function<eng::Color(float x, float y)>;

// A picture being drawn: straight-alpha RGBA, painted over layer by layer.
class Canvas {
 public:
  Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w * h), eng::Color(0.0f)) {}

  // Paints the shape; only pixels within the box (lo, hi) are looked at.
  void Fill(const Shape& inside, const Paint& paint, glm::vec2 lo = glm::vec2(0.0f), glm::vec2 hi = glm::vec2(1e9f)) {
    // The box is widened a little on each side so that partly covered edge pixels are not cut off,
    // then clamped to the canvas. The default upper corner of 1e9 still fits an int after the + 2.
    const int x0 = std::max(0, static_cast<int>(lo.x) - 1), y0 = std::max(0, static_cast<int>(lo.y) - 1);
    const int x1 = std::min(w_, static_cast<int>(hi.x) + 2), y1 = std::min(h_, static_cast<int>(hi.y) + 2);
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        float cover = Coverage(inside, x, y);
        if (cover <= 0.0f) continue;
        eng::Color c = paint(x + 0.5f, y + 0.5f);
        Blend(px_[static_cast<std::size_t>(y * w_ + x)], c, c.a * cover);
      }
    }
  }

  std::shared_ptr<eng::Sprite> ToSprite() const {
    auto tex = std::make_shared<eng::Texture>(w_, h_, eng::Color{1, 1, 1, 0});
    for (int y = 0; y < h_; ++y) {
      for (int x = 0; x < w_; ++x) tex->SetPixel(x, y, px_[static_cast<std::size_t>(y * w_ + x)]);
    }
    tex->releaseAfterUpload = true;  // shown only
    return std::make_shared<eng::Sprite>(tex);
  }

 private:
  // The pixel's corners first: where they agree the pixel is wholly in or out (every shape here
  // is wider than a pixel); only edge pixels are supersampled.
  static float Coverage(const Shape& inside, int x, int y) {
    int corners = 0;
    for (int c = 0; c < 4; ++c) corners += inside(x + (c & 1), y + (c >> 1)) ? 1 : 0;
    if (corners == 0) return 0.0f;
    if (corners == 4) return 1.0f;
    int hits = 0;
    for (int sy = 0; sy < kSamples; ++sy) {
      for (int sx = 0; sx < kSamples; ++sx) {
        if (inside(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples)) ++hits;
      }
    }
    return static_cast<float>(hits) / (kSamples * kSamples);
  }
  static void Blend(eng::Color& dst, const eng::Color& src, float a) {
    // Straight-alpha "over": each colour is weighted by its share of the combined alpha. The first
    // layer on an empty pixel keeps its exact colour, and an opaque pixel stays opaque. The early
    // return avoids dividing by zero when both alphas are 0.
    float outA = a + dst.a * (1.0f - a);
    if (outA <= 0.0f) return;
    glm::vec3 rgb = (glm::vec3(src) * a + glm::vec3(dst) * dst.a * (1.0f - a)) / outA;
    dst = eng::Color(rgb, outA);
  }

  int w_, h_;
  std::vector<eng::Color> px_;
};

eng::Color Mix(const eng::Color& a, const eng::Color& b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

eng::Color Hex(std::string_view hex) {
  // Another length or a missing '#' gives white. "#FF8000" is read in pairs as 255, 128 and 0, so
  // about (1, 0.5, 0). The digits must be hex, since std::stoi throws on a pair it can't convert.
  if (hex.size() != 7 || hex[0] != '#') return {1, 1, 1, 1};
  auto channel = [&](int i) { return std::stoi(std::string(hex.substr(1 + 2 * i, 2)), nullptr, 16) / 255.0f; };
  return {channel(0), channel(1), channel(2), 1.0f};
}

bool InRoundedRect(float x, float y, glm::vec2 lo, glm::vec2 hi, float r) {
  // Signed distance to the box shrunk by r, minus r. For the jar's fill, (40, 12) to (216, 184)
  // with r 34, the corner point (40, 12) has q = (34, 34), length 48.1, so it lies 14.1 outside;
  // the side's midpoint (40, 98) gives exactly 0 and counts as inside. r must not exceed half the
  // shorter side.
  glm::vec2 c = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
  glm::vec2 q = glm::abs(glm::vec2(x, y) - c) - (half - glm::vec2(r));
  return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r <= 0.0f;
}

bool InEllipse(float x, float y, glm::vec2 c, glm::vec2 radius) {
  glm::vec2 d = (glm::vec2(x, y) - c) / radius;
  return glm::dot(d, d) <= 1.0f;
}

// --- Nails ---

struct NailFrame {
  float cx, bottom, length, halfWidth;
  // (u -1..1 across, v 0..1 from cuticle to tip) of a pixel point.
  glm::vec2 Uv(float x, float y) const { return {(x - cx) / halfWidth, (y - bottom) / length}; }
};

Shape NailInside(NailShape shape, NailFrame f) {
  // Captured by value, so the test outlives the caller's frame. v is checked first, so Span is
  // asked only for heights from 0 to 1.
  return [shape, f](float x, float y) {
    glm::vec2 uv = f.Uv(x, y);
    if (uv.y < 0.0f || uv.y > 1.0f) return false;
    NailOutlineSpan span = NailShapes::Span(shape, uv.y);
    return uv.x >= span.left && uv.x <= span.right;
  };
}

// The plate with a darker rim, an optional tip colour and a glossy streak.
std::shared_ptr<eng::Sprite> DrawNail(NailShape shape, eng::Color base, eng::Color tip, float tipFrom) {
  Canvas canvas(kNailWidth, kNailHeight);
  const NailFrame outer{kNailWidth * 0.5f, 10.0f, kNailHeight - 20.0f, kNailWidth * 0.5f - 10.0f};
  const float rim = 7.0f;
  const NailFrame inner{outer.cx, outer.bottom + rim, outer.length - 2.0f * rim, outer.halfWidth - rim};
  // The rim is not a stroke: the whole outline is filled with this colour, and the plate painted
  // over it leaves a band showing.
  const eng::Color rimColor = Mix(base, eng::mathf::Rgb(107, 74, 110), 0.55f);
  canvas.Fill(NailInside(shape, outer), [rimColor](float, float) { return rimColor; });
  // The plate proper keeps a rim's width from the outline sideways and at the tip, even where the
  // tip ends in a sharp corner.
  const Shape outerInside = NailInside(shape, outer), innerInside = NailInside(shape, inner);
  const Shape plate = [=](float x, float y) {
    // The outline is tested at five shifted points, and all must be inside. The diagonal steps use
    // 0.7 because 4.9 pixels both ways is about 7 in length. There is no downward shift, as the
    // inner frame already starts 7 pixels above the cuticle edge.
    return innerInside(x, y) && outerInside(x - rim, y) && outerInside(x + rim, y) && outerInside(x, y + rim) &&
           outerInside(x - rim * 0.7f, y + rim * 0.7f) && outerInside(x + rim * 0.7f, y + rim * 0.7f);
  };
  canvas.Fill(plate, [=](float x, float y) {
    glm::vec2 uv = inner.Uv(x, y);
    // Heights are measured on the inner frame: a tipFrom of 0.78 starts the tip at 17 + 0.78 ×
    // 222, about row 190. At the sides (u = ±1) the colour falls to about 0.89 of itself, and
    // alpha is set back to 1 because the scaling darkens it too.
    eng::Color c = uv.y >= tipFrom ? tip : base;
    // Rounded across: a little darker towards the sides.
    return eng::Color(glm::vec3(Mix(c, c * 0.82f, uv.x * uv.x * 0.6f)), 1.0f);
  }, {inner.cx - inner.halfWidth, inner.bottom}, {inner.cx + inner.halfWidth, inner.bottom + inner.length});
  // The cuticle's soft half moon, on the plate only.
  const glm::vec2 moon{inner.halfWidth * 0.7f, 34.0f};
  // The ellipse is centred on the plate's lower edge, so the plate test cuts off its lower half.
  canvas.Fill([=](float x, float y) { return InEllipse(x, y, {inner.cx, inner.bottom}, moon) && plate(x, y); },
              [](float, float) { return eng::Color(1.0f, 1.0f, 1.0f, 0.28f); },
              {inner.cx - moon.x, inner.bottom}, {inner.cx + moon.x, inner.bottom + moon.y});
  // Gloss.
  const glm::vec2 glossAt{inner.cx - inner.halfWidth * 0.42f, inner.bottom + inner.length * 0.5f};
  const glm::vec2 gloss{inner.halfWidth * 0.14f, inner.length * 0.28f};
  canvas.Fill([=](float x, float y) { return InEllipse(x, y, glossAt, gloss); },
              [](float, float) { return eng::Color(1.0f, 1.0f, 1.0f, 0.55f); }, glossAt - gloss, glossAt + gloss);
  return canvas.ToSprite();
}

// --- Powder tins ---

// Powders with a shimmer get sparkles in the jar.
bool Sparkles(Powder powder) {
  return powder == Powder::Copper_Glitter || powder == Powder::Diamond_Black || powder == Powder::Astral_Pink ||
         powder == Powder::Beach_Vibe;
}

float Hash(int x, int y) {
  // Unsigned arithmetic wraps by definition, so a cell gives the same value on every run and the
  // sparkles stay where they are. The result is 0 to 1, both included.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

std::shared_ptr<eng::Sprite> DrawTin(Powder powder) {
  auto [topHex, bottomHex] = Config::ReturnPowderHexColors(powder);
  const eng::Color top = Hex(topHex), bottom = Hex(bottomHex);
  const eng::Color outline = eng::mathf::Rgb(107, 74, 110);
  Canvas canvas(kTinSize, kTinSize);
  // The jar ends at 184 and the lid starts at 176, so they overlap by 8 pixels; the lid must be
  // drawn later to cover the jar's top.
  const glm::vec2 jarLo{40, 12}, jarHi{216, 184};
  const glm::vec2 lidLo{30, 176}, lidHi{226, 236};

  // Glass jar: outline, then the powder inside, shaded like a cylinder.
  canvas.Fill([=](float x, float y) { return InRoundedRect(x, y, jarLo - 6.0f, jarHi + 6.0f, 40); },
              [=](float, float) { return outline; }, jarLo - 6.0f, jarHi + 6.0f);
  // t is 0 at the jar's floor and 1 at its top. The shade falls from 1 in the middle to 0.78 at
  // the sides.
  canvas.Fill([=](float x, float y) { return InRoundedRect(x, y, jarLo, jarHi, 34); }, [=](float x, float y) {
    float t = (y - jarLo.y) / (jarHi.y - jarLo.y);
    eng::Color c = Mix(bottom, top, t);
    float across = (x - (jarLo.x + jarHi.x) * 0.5f) / ((jarHi.x - jarLo.x) * 0.5f);
    float shade = 1.0f - 0.22f * across * across;
    return eng::Color(glm::vec3(c) * shade, 1.0f);
  }, jarLo, jarHi);
  if (Sparkles(powder)) {
    canvas.Fill([=](float x, float y) {
      // One possible dot per 14-pixel cell. Its centre lies 3 to 11 pixels into the cell and its
      // radius is 2.2, so it spans 0.8 to 13.2 at most and never reaches a neighbour; testing the
      // point's own cell is therefore enough. A larger radius would clip the dots.
      int cx = static_cast<int>(x) / 14, cy = static_cast<int>(y) / 14;
      glm::vec2 centre{cx * 14 + 3 + Hash(cx, cy) * 8, cy * 14 + 3 + Hash(cy, cx) * 8};
      return Hash(cx + 7, cy + 3) > 0.45f && InRoundedRect(x, y, jarLo + 8.0f, jarHi - 8.0f, 28) &&
             glm::length(glm::vec2(x, y) - centre) < 2.2f;
    }, [](float, float) { return eng::Color(1.0f, 1.0f, 0.95f, 0.9f); }, jarLo, jarHi);
  }
  // Glass shine.
  canvas.Fill([=](float x, float y) { return InRoundedRect(x, y, {62, 40}, {80, 150}, 9); },
              [](float, float) { return eng::Color(1.0f, 1.0f, 1.0f, 0.45f); }, {62, 40}, {80, 150});
  canvas.Fill([=](float x, float y) { return InRoundedRect(x, y, {90, 120}, {99, 150}, 4); },
              [](float, float) { return eng::Color(1.0f, 1.0f, 1.0f, 0.35f); }, {90, 120}, {99, 150});
  // Silver screw lid with ridges.
  canvas.Fill([=](float x, float y) { return InRoundedRect(x, y, lidLo - 6.0f, lidHi + 6.0f, 20); },
              [=](float, float) { return outline; }, lidLo - 6.0f, lidHi + 6.0f);
  canvas.Fill([=](float x, float y) { return InRoundedRect(x, y, lidLo, lidHi, 14); }, [=](float x, float y) {
    float t = (y - lidLo.y) / (lidHi.y - lidLo.y);
    eng::Color c = Mix(eng::mathf::Rgb(176, 178, 196), eng::mathf::Rgb(238, 238, 246), t);
    // Ridges are 3 pixels wide and repeat every 16. Multiplying by 0.88 lowers alpha as well, so
    // 0.12 is added back to keep the lid opaque.
    bool ridge = static_cast<int>(x - lidLo.x) % 16 < 3;
    return ridge ? c * 0.88f + eng::Color(0, 0, 0, 0.12f) : c;
  }, lidLo, lidHi);
  const glm::vec2 shineLo{lidLo.x + 14, lidHi.y - 16}, shineHi{lidHi.x - 14, lidHi.y - 8};
  canvas.Fill([=](float x, float y) { return InRoundedRect(x, y, shineLo, shineHi, 4); },
              [](float, float) { return eng::Color(1.0f, 1.0f, 1.0f, 0.6f); }, shineLo, shineHi);
  return canvas.ToSprite();
}

}  // namespace

std::shared_ptr<eng::Sprite> MakeRequestNailSprite(NailShape shape) {
  const eng::Color polish = eng::mathf::Rgb(242, 120, 168);
  return DrawNail(shape, polish, Mix(polish, eng::mathf::Rgb(255, 214, 232), 0.55f), 0.78f);
}

std::shared_ptr<eng::Sprite> MakeNailShapeSprite(NailShape shape) {
  return DrawNail(shape, eng::mathf::Rgb(238, 164, 168), eng::mathf::Rgb(255, 250, 250), 0.72f);
}

std::shared_ptr<eng::Sprite> MakePowderTinSprite(Powder powder) { return DrawTin(powder); }

void RegisterHubPictures(eng::Assets& assets) {
  // Each picture is drawn on first use and then kept by the asset store.
  for (NailShape shape : NailShapes::All()) {
    std::string name = ToString(shape);
    assets.RegisterLoader(item_pictures::RequestNail(shape), [shape] { return MakeRequestNailSprite(shape); });
    assets.RegisterLoader(item_pictures::NailShapeImage(shape), [shape] { return MakeNailShapeSprite(shape); });
  }
  for (int i = 0; i < POWDER_COUNT; ++i) {
    auto powder = static_cast<Powder>(i);
    assets.RegisterLoader(item_pictures::PowderTin(powder), [powder] { return MakePowderTinSprite(powder); });
  }
}
