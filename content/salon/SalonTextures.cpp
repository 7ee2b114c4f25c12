#include "content/salon/SalonTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

using eng::Color;
using eng::mathf::Clamp01;

constexpr float kTau = 6.28318530717958647692f;

std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
  std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h;
}

float Hash01(std::uint32_t x, std::uint32_t y, std::uint32_t seed) { return (Hash(x, y, seed) & 0xffffffu) / 16777215.0f; }

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// Fills a size × size repeating texture from a function of (u, v) in 0..1.
std::shared_ptr<eng::Texture> Paint(int size, const std::function<Color(float u, float v)>& shade) {
  size = std::clamp(size, 8, 1024);
  auto tex = std::make_shared<eng::Texture>(size, size);
  tex->wrap = eng::Texture::Wrap::Repeat;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      tex->SetPixel(x, y, shade((x + 0.5f) / size, (y + 0.5f) / size));
    }
  }
  tex->MarkChanged();
  // Surfaces and particles only: the driver's copy is the one kept.
  tex->releaseAfterUpload = true;
  return tex;
}

// One texture per size for pictures every particle system asks for: built once, while anything
// still holds it.
std::shared_ptr<eng::Texture> Shared(std::weak_ptr<eng::Texture>& slot, int size,
                                     std::shared_ptr<eng::Texture> (*make)(int)) {
  std::shared_ptr<eng::Texture> tex = slot.lock();
  if (!tex || tex->width() != size) {
    tex = make(size);
    slot = tex;
  }
  return tex;
}

// Coverage of a shape whose signed distance (negative inside) is d, with an edge of `soft`.
float Inside(float d, float soft) { return Clamp01(0.5f - d / soft); }

// 0 below e0, 1 above e1, smooth between (the shader's smoothstep).
float Step(float e0, float e1, float x) { return Smooth(Clamp01((x - e0) / (e1 - e0))); }

Color Mix(const Color& a, const Color& b, float t) { return a + (b - a) * Clamp01(t); }

Color Shade(const Color& c, float f) { return Color(glm::vec3(c) * f, c.a); }

// Distance between two points of the repeating unit square.
float WrapDistance(glm::vec2 a, glm::vec2 b) {
  glm::vec2 d = glm::abs(a - b);
  d = glm::min(d, glm::vec2(1.0f) - d);
  return glm::length(d);
}

}  // namespace

float SalonTextures::TileNoise(float x, float y, int periodX, int periodY, unsigned seed) {
  periodX = std::max(1, periodX);
  periodY = std::max(1, periodY);
  const float fx = std::floor(x), fy = std::floor(y);
  const float tx = Smooth(x - fx), ty = Smooth(y - fy);
  auto at = [&](int ix, int iy) {
    const int wx = ((ix % periodX) + periodX) % periodX, wy = ((iy % periodY) + periodY) % periodY;
    return Hash01(static_cast<std::uint32_t>(wx), static_cast<std::uint32_t>(wy), seed);
  };
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const float a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
  return eng::mathf::LerpUnclamped(eng::mathf::LerpUnclamped(a, b, tx), eng::mathf::LerpUnclamped(c, d, tx), ty);
}

float SalonTextures::TileFbm(float x, float y, int periodX, int periodY, int octaves, unsigned seed) {
  float sum = 0.0f, weight = 0.5f, norm = 0.0f;
  for (int o = 0; o < octaves; ++o) {
    sum += TileNoise(x, y, periodX, periodY, seed + o * 101u) * weight;
    norm += weight;
    x *= 2.0f;
    y *= 2.0f;
    periodX *= 2;
    periodY *= 2;
    weight *= 0.5f;
  }
  return norm > 0.0f ? sum / norm : 0.0f;
}

std::shared_ptr<eng::Texture> SalonTextures::WoodPlanks(Color light, Color dark, int size) {
  // Four rows of planks; each row has two planks whose joints are staggered row to row.
  constexpr int kRows = 4;
  const float line = 1.2f / size;
  return Paint(size, [=](float u, float v) {
    const int row = std::min(kRows - 1, static_cast<int>(v * kRows));
    const float inRow = v * kRows - row;
    const float shift = Hash01(row, 7, 11) * 0.5f;
    const float along = u + shift;
    // Two planks per row; numbering them modulo 2 keeps the tint and grain seamless at u = 0/1.
    const int plank = (static_cast<int>(std::floor(along * 2.0f)) % 2) + row * 2;
    const float inPlank = along * 2.0f - std::floor(along * 2.0f);
    // Grain: long streaks along u, disturbed by noise, with a few darker rings.
    const float warp = TileFbm(u * 4.0f, v * 16.0f, 4, 16, 3, 3u + plank);
    const float streak = 0.5f + 0.5f * std::sin((v * kRows * 9.0f + warp * 5.0f) * kTau * 0.5f);
    const float fine = TileNoise(u * 64.0f, v * 256.0f, 64, 256, 5u);
    float t = 0.25f * streak + 0.18f * fine + 0.22f * warp;
    Color c = Mix(light, dark, t);
    c = Shade(c, 0.94f + 0.1f * Hash01(plank & 7, row, 23));
    // Dark joints between rows and between planks.
    const float rowEdge = std::min(inRow, 1.0f - inRow) / kRows;
    const float endEdge = std::min(inPlank, 1.0f - inPlank) * 0.5f;
    const float joint = std::max(Inside(rowEdge - line, line), Inside(endEdge - line, line));
    return Mix(c, Shade(dark, 0.7f), joint * 0.85f);
  });
}

std::shared_ptr<eng::Texture> SalonTextures::CheckerTiles(Color a, Color b, Color grout, int size) {
  constexpr int kCells = 4;
  const float line = 1.5f / size;
  return Paint(size, [=](float u, float v) {
    const int cx = static_cast<int>(u * kCells), cy = static_cast<int>(v * kCells);
    const float fx = u * kCells - cx, fy = v * kCells - cy;
    Color c = ((cx + cy) % 2 == 0) ? a : b;
    c = Shade(c, 0.97f + 0.05f * Hash01(cx, cy, 31) + 0.03f * (TileNoise(u * 16, v * 16, 16, 16, 9u) - 0.5f));
    // A soft bevel towards the joints keeps the tiles from looking printed.
    const float edge = std::min({fx, 1.0f - fx, fy, 1.0f - fy}) / kCells;
    c = Shade(c, 0.93f + 0.07f * Clamp01(edge / (4.0f * line)));
    return Mix(c, grout, Inside(edge - line, line));
  });
}

std::shared_ptr<eng::Texture> SalonTextures::Terrazzo(Color base, const Color (&chips)[4], int size) {
  struct Chip {
    glm::vec2 at;
    float radius;
    float squash;
    int colour;
  };
  std::vector<Chip> list;
  for (int i = 0; i < 140; ++i) {
    list.push_back({{Hash01(i, 1, 41), Hash01(i, 2, 41)},
                    0.006f + 0.016f * Hash01(i, 3, 41) * Hash01(i, 4, 41),
                    0.6f + 0.8f * Hash01(i, 5, 41),
                    static_cast<int>(Hash01(i, 6, 41) * 3.999f)});
  }
  const float soft = 1.2f / size;
  return Paint(size, [=](float u, float v) {
    Color c = Shade(base, 0.97f + 0.05f * TileFbm(u * 8, v * 8, 8, 8, 2, 17u));
    for (const Chip& chip : list) {
      glm::vec2 d = glm::abs(glm::vec2(u, v) - chip.at);
      d = glm::min(d, glm::vec2(1.0f) - d);
      if (d.x > 0.05f || d.y > 0.05f) continue;
      const float dist = glm::length(glm::vec2(d.x, d.y * chip.squash)) - chip.radius;
      c = Mix(c, chips[chip.colour], Inside(dist, soft));
    }
    return c;
  });
}

std::shared_ptr<eng::Texture> SalonTextures::HexTiles(Color tile, Color accent, Color grout, int size) {
  // Centres of a staggered 4 × 4 lattice; the cells around them are hexagons.
  std::vector<glm::vec2> centres;
  std::vector<bool> marked;
  for (int j = 0; j < 4; ++j) {
    for (int i = 0; i < 4; ++i) {
      centres.push_back({(i + (j % 2 ? 0.5f : 0.0f)) / 4.0f + 0.125f, j / 4.0f + 0.125f});
      marked.push_back(Hash01(i, j, 53) < 0.22f);
    }
  }
  const float line = 1.6f / size;
  return Paint(size, [=](float u, float v) {
    // Nearest and second-nearest centre (wrapping), for the cell and the joint.
    const glm::vec2 p(u, v);
    float d1 = 9.0f, d2 = 9.0f;
    std::size_t n1 = 0, n2 = 0;
    for (std::size_t k = 0; k < centres.size(); ++k) {
      // Stretch v back to a regular lattice before measuring.
      glm::vec2 a = p, b = centres[k];
      glm::vec2 d = glm::abs(a - b);
      d = glm::min(d, glm::vec2(1.0f) - d);
      d.y *= 0.8660254f;
      float dist = glm::length(d);
      if (dist < d1) {
        d2 = d1;
        n2 = n1;
        d1 = dist;
        n1 = k;
      } else if (dist < d2) {
        d2 = dist;
        n2 = k;
      }
    }
    (void)n2;
    const float edge = (d2 * d2 - d1 * d1) / (2.0f * 0.25f);
    Color c = marked[n1] ? accent : tile;
    c = Shade(c, 0.96f + 0.06f * Hash01(static_cast<std::uint32_t>(n1), 3, 59));
    c = Shade(c, 0.94f + 0.06f * Clamp01(edge / (5.0f * line)));
    return Mix(c, grout, Inside(edge - line, line));
  });
}

std::shared_ptr<eng::Texture> SalonTextures::Marble(Color base, Color vein, Color gold, int size) {
  return Paint(size, [=](float u, float v) {
    const float warp = TileFbm(u * 4, v * 4, 4, 4, 5, 71u);
    const float cloud = TileFbm(u * 2, v * 2, 2, 2, 4, 73u);
    Color c = Shade(base, 0.95f + 0.07f * cloud);
    // Soft grey veins winding diagonally; the pattern repeats exactly once per tile.
    const float s1 = std::abs(std::sin((u + v) * kTau + warp * 7.0f));
    c = Mix(c, vein, 0.75f * (1.0f - Step(0.0f, 0.12f, s1)));
    const float s2 = std::abs(std::sin((2.0f * u - v) * kTau + warp * 9.0f + 1.3f));
    c = Mix(c, vein, 0.4f * (1.0f - Step(0.0f, 0.06f, s2)));
    // A thin golden thread.
    const float s3 = std::abs(std::sin((u - 2.0f * v) * kTau + warp * 6.0f + 2.1f));
    c = Mix(c, gold, 0.8f * (1.0f - Step(0.0f, 0.025f, s3)));
    return c;
  });
}

std::shared_ptr<eng::Texture> SalonTextures::Plaster(Color base, int size) {
  return Paint(size, [=](float u, float v) {
    return Shade(base, 0.975f + 0.05f * TileFbm(u * 8, v * 8, 8, 8, 3, 83u));
  });
}

std::shared_ptr<eng::Texture> SalonTextures::Stripes(Color a, Color b, int size) {
  // Two wide stripes per tile with a thin cream pinstripe inside the pale one.
  const float soft = 1.2f / size;
  const Color pin = Mix(a, Color(1, 1, 1, 1), 0.6f);
  return Paint(size, [=](float u, float) {
    const float f = u * 2.0f - std::floor(u * 2.0f);
    float band = Inside(std::abs(f - 0.5f) - 0.25f, soft);  // 1 in the middle half
    Color c = Mix(a, b, band);
    const float pinD = std::min(f, 1.0f - f) * 0.5f;  // distance to the tile's stripe centre line
    c = Mix(c, pin, Inside(pinD - 0.004f, soft));
    return c;
  });
}

std::shared_ptr<eng::Texture> SalonTextures::PolkaDots(Color base, Color dot, int size) {
  const float soft = 1.5f / size;
  return Paint(size, [=](float u, float v) {
    // Two dots per tile on a staggered grid.
    const float d = std::min(WrapDistance({u, v}, {0.25f, 0.25f}), WrapDistance({u, v}, {0.75f, 0.75f}));
    return Mix(base, dot, Inside(d - 0.085f, soft));
  });
}

std::shared_ptr<eng::Texture> SalonTextures::Harlequin(Color a, Color b, Color line, int size) {
  const float soft = 1.2f / size;
  return Paint(size, [=](float u, float v) {
    // Diamonds: one centred, four quarter diamonds in the corners of each tile.
    const float du = std::abs(u - 0.5f), dv = std::abs(v - 0.5f);
    const float diamond = du + dv - 0.5f;  // < 0 inside the centred diamond
    Color c = Mix(b, a, Inside(diamond, soft));
    c = Mix(c, line, Inside(std::abs(diamond) - 0.004f, soft) * 0.8f);
    return c;
  });
}

std::shared_ptr<eng::Texture> SalonTextures::Florals(Color base, Color petal, Color centre, int size) {
  const float soft = 1.5f / size;
  const Color leaf = Mix(Color(0.56f, 0.78f, 0.62f, 1), base, 0.35f);
  return Paint(size, [=](float u, float v) {
    Color c = base;
    const glm::vec2 spots[2] = {{0.25f, 0.25f}, {0.75f, 0.75f}};
    for (int k = 0; k < 2; ++k) {
      glm::vec2 d = glm::vec2(u, v) - spots[k];
      d -= glm::round(d);  // wrap to the nearest copy
      const float r = glm::length(d);
      const float angle = std::atan2(d.y, d.x) + (k ? 0.6f : 0.0f);
      // Two small leaves, then five round petals and a centre.
      const glm::vec2 leafAt = d - glm::vec2(0.09f, -0.07f);
      const float leafD = glm::length(glm::vec2(leafAt.x * 0.7f + leafAt.y * 0.7f, (leafAt.y - leafAt.x) * 1.6f)) - 0.035f;
      c = Mix(c, leaf, Inside(leafD, soft));
      const float petalR = 0.065f + 0.03f * std::cos(angle * 5.0f);
      c = Mix(c, petal, Inside(r - petalR, soft));
      c = Mix(c, Shade(petal, 0.9f), Inside(std::abs(r - petalR * 0.72f) - 0.002f, soft) * 0.4f);
      c = Mix(c, centre, Inside(r - 0.022f, soft));
    }
    return c;
  });
}

namespace {

std::shared_ptr<eng::Texture> PaintSoftGlow(int size) {
  auto tex = Paint(size, [](float u, float v) {
    const float r = glm::length(glm::vec2(u, v) * 2.0f - 1.0f);
    const float a = Clamp01(1.0f - r);
    return Color(1, 1, 1, a * a);
  });
  tex->wrap = eng::Texture::Wrap::Clamp;
  return tex;
}

std::shared_ptr<eng::Texture> PaintSparkle(int size) {
  auto tex = Paint(size, [](float u, float v) {
    const glm::vec2 p = glm::abs(glm::vec2(u, v) * 2.0f - 1.0f);
    // A four-pointed star over a small round glow.
    const float star = Clamp01(1.0f - (p.x * 6.0f + 1.0f) * p.y * 6.0f) * Clamp01(1.0f - p.x) +
                       Clamp01(1.0f - (p.y * 6.0f + 1.0f) * p.x * 6.0f) * Clamp01(1.0f - p.y);
    const float glow = Clamp01(1.0f - glm::length(p) * 2.2f);
    return Color(1, 1, 1, Clamp01(star + glow * glow));
  });
  tex->wrap = eng::Texture::Wrap::Clamp;
  return tex;
}

}  // namespace

std::shared_ptr<eng::Texture> SalonTextures::SoftGlow(int size) {
  static std::weak_ptr<eng::Texture> last;
  return Shared(last, size, &PaintSoftGlow);
}

std::shared_ptr<eng::Texture> SalonTextures::Sparkle(int size) {
  static std::weak_ptr<eng::Texture> last;
  return Shared(last, size, &PaintSparkle);
}
