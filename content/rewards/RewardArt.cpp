#include "content/rewards/RewardArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace reward_art {

namespace {

using eng::Color;
using eng::mathf::Rgb;
constexpr float kPi = 3.14159265f;

// Signed distance of a pixel centre to a shape (negative inside), in pixels.
using Distance = std::function<float(glm::vec2 p)>;

// A picture painted shape by shape, with one pixel of soft edge.
class Picture {
 public:
  explicit Picture(int size) : size_(size), px_(static_cast<std::size_t>(size * size), Color(1, 1, 1, 0)) {}
  int size() const { return size_; }
  glm::vec2 centre() const { return glm::vec2(size_ * 0.5f); }

  void Fill(const Distance& d, const std::function<Color(glm::vec2)>& paint) {
    for (int y = 0; y < size_; ++y) {
      for (int x = 0; x < size_; ++x) {
        const glm::vec2 p(x + 0.5f, y + 0.5f);
        // Coverage falls from 1 to 0 as the distance goes from -0.5 to 0.5 pixels: a centre 0.25
        // outside the edge gets 0.25, one exactly on it 0.5.
        const float cover = std::clamp(0.5f - d(p), 0.0f, 1.0f);
        if (cover <= 0.0f) continue;
        Over(px_[static_cast<std::size_t>(y * size_ + x)], paint(p), cover);
      }
    }
  }
  void Fill(const Distance& d, Color c) {
    Fill(d, [c](glm::vec2) { return c; });
  }

  std::shared_ptr<eng::Sprite> ToSprite() const {
    auto tex = std::make_shared<eng::Texture>(size_, size_, Color{1, 1, 1, 0});
    tex->filter = eng::Texture::Filter::Linear;
    tex->wrap = eng::Texture::Wrap::Clamp;
    for (int y = 0; y < size_; ++y) {
      for (int x = 0; x < size_; ++x) tex->SetPixel(x, y, px_[static_cast<std::size_t>(y * size_ + x)]);
    }
    tex->MarkChanged();
    tex->releaseAfterUpload = true;  // shown only
    return std::make_shared<eng::Sprite>(tex);
  }

 private:
  // Source-over blending with colours not premultiplied by alpha, hence the division by the
  // resulting alpha. White at half cover on an empty pixel gives a = 0.5 and outA = 0.5, so the
  // colour stays pure white and only the alpha is halved. The early return avoids dividing by
  // zero.
  static void Over(Color& dst, const Color& src, float cover) {
    const float a = src.a * cover;
    const float outA = a + dst.a * (1.0f - a);
    if (outA <= 0.0f) return;
    dst.r = (src.r * a + dst.r * dst.a * (1.0f - a)) / outA;
    dst.g = (src.g * a + dst.g * dst.a * (1.0f - a)) / outA;
    dst.b = (src.b * a + dst.b * dst.a * (1.0f - a)) / outA;
    dst.a = outA;
  }
  int size_;
  std::vector<Color> px_;
};

Distance Circle(glm::vec2 c, float r) {
  return [c, r](glm::vec2 p) { return glm::length(p - c) - r; };
}
// The band reaches `half` to either side of radius r, so it is 2 * half wide.
Distance Ring(glm::vec2 c, float r, float half) {
  return [c, r, half](glm::vec2 p) { return std::abs(glm::length(p - c) - r) - half; };
}
// `half` is the full half-size with the rounding included; `round` must not exceed its smaller
// side. When the two are equal, as in the jar's shine (8 and 8), the ends become half circles.
Distance Box(glm::vec2 c, glm::vec2 half, float round) {
  return [c, half, round](glm::vec2 p) {
    const glm::vec2 q = glm::abs(p - c) - half + glm::vec2(round);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - round;
  };
}
// A convex polygon (counter-clockwise corners).
Distance Polygon(std::vector<glm::vec2> corners) {
  // The largest distance to the edge lines decides. `outward` is the right-hand side of each edge,
  // which is outside only for counter-clockwise corners; clockwise ones would turn the shape
  // inside out. Neighbouring corners must differ, since the edge between them is normalised.
  return [corners](glm::vec2 p) {
    float d = -1e9f;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const glm::vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
      const glm::vec2 edge = glm::normalize(b - a);
      const glm::vec2 outward(edge.y, -edge.x);
      d = std::max(d, glm::dot(p - a, outward));
    }
    return d;
  };
}
Distance Union(Distance a, Distance b) {
  return [a, b](glm::vec2 p) { return std::min(a(p), b(p)); };
}
Distance Inside(Distance a, Distance b) {
  return [a, b](glm::vec2 p) { return std::max(a(p), b(p)); };
}
// The angle of p about c, 0..2pi, counter-clockwise from +x.
float AngleOf(glm::vec2 p, glm::vec2 c) {
  const float a = std::atan2(p.y - c.y, p.x - c.x);
  return a < 0.0f ? a + 2.0f * kPi : a;
}

// A five-pointed star as the union of its five tips around a pentagon.
Distance StarShape(glm::vec2 c, float outer, float inner) {
  Distance star;
  // Tip i points to 90 + 72 i degrees, with its inner corners 36 degrees to either side. Each tip
  // is a convex kite reaching back to the centre, because Polygon cannot describe the whole star,
  // which is concave. `star` is empty on the first pass, so that tip is taken as it is.
  for (int i = 0; i < 5; ++i) {
    const float a = kPi / 2.0f + i * 2.0f * kPi / 5.0f;
    const float left = a - kPi / 5.0f, right = a + kPi / 5.0f;
    const glm::vec2 tip = c + outer * glm::vec2(std::cos(a), std::sin(a));
    const glm::vec2 l = c + inner * glm::vec2(std::cos(left), std::sin(left));
    const glm::vec2 r = c + inner * glm::vec2(std::cos(right), std::sin(right));
    Distance tipShape = Polygon({c, l, tip, r});
    star = star ? Union(star, tipShape) : tipShape;
  }
  return star;
}

}  // namespace

Color WheelSlotColor(int slot) {
  static const Color kColors[] = {Rgb(255, 170, 200), Rgb(190, 160, 235), Rgb(255, 200, 120),
                                  Rgb(140, 215, 195), Rgb(255, 150, 170), Rgb(160, 190, 245)};
  // The double modulo keeps negative slots in the table: -1 % 6 is -1, plus 6 is 5, the last
  // colour.
  return kColors[((slot % 6) + 6) % 6];
}

std::shared_ptr<eng::Sprite> DrawStar() {
  Picture pic(128);
  // Moved down 4 pixels because the star reaches 60 above its centre but only about 48.5 below it.
  pic.Fill(StarShape(pic.centre() + glm::vec2(0, -4), 60.0f, 25.0f), Color(1, 1, 1, 1));
  return pic.ToSprite();
}

// Twelve soft beams from the centre, fading outward.
std::shared_ptr<eng::Sprite> DrawRays() {
  Picture pic(256);
  const glm::vec2 c = pic.centre();
  auto beams = [c](glm::vec2 p) {
    // The angle counted in twelfths of a turn, so its whole part numbers the beam and its fraction
    // is the place within that 30 degree step.
    const float a = AngleOf(p, c) * 12.0f / (2.0f * kPi);
    const float within = std::abs(a - std::floor(a) - 0.5f);  // 0 at a beam's middle
    // A beam covers 0.22 of a step on each side of its middle, about 6.6 degrees. Multiplying by
    // the radius turns the angle into pixels, with 0.5 close to the pi / 6 radians of one step, so
    // the edge stays about one pixel soft at every radius.
    return (within - 0.22f) * glm::length(p - c) * 0.5f;
  };
  pic.Fill(Inside(beams, Circle(c, 126.0f)), [c](glm::vec2 p) {
    const float fade = std::clamp(1.0f - glm::length(p - c) / 128.0f, 0.0f, 1.0f);
    return Color(1, 1, 1, fade * 0.9f);
  });
  return pic.ToSprite();
}

// A glass jar, two thirds full of gold coins, with a pink lid and a shine.
std::shared_ptr<eng::Sprite> DrawJar() {
  Picture pic(256);
  const Distance body = Box({128, 110}, {82, 92}, 40.0f);
  pic.Fill(body, Color(0.85f, 0.93f, 1.0f, 0.55f));
  // The glass spans y 18 to 202; cutting it at 150 leaves a flat surface on the coins.
  const Distance coinsArea = Inside(body, [](glm::vec2 p) { return p.y - 150.0f; });
  pic.Fill(coinsArea, Rgb(236, 160, 40));
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 5; ++col) {
      const glm::vec2 at(70.0f + col * 29.0f + (row % 2) * 14.0f, 40.0f + row * 30.0f);
      // Odd rows shift by 14, about half the spacing of 29, and their last coin reaches x = 215
      // while the glass ends at 210, so each coin is clipped to the body.
      pic.Fill(Inside(Circle(at, 15.0f), body), Rgb(255, 205, 70));
      pic.Fill(Inside(Circle(at, 8.0f), body), Rgb(255, 225, 120));
    }
  }
  pic.Fill(Box({128, 214}, {70, 16}, 8.0f), Rgb(245, 140, 180));
  pic.Fill(Box({128, 236}, {54, 12}, 8.0f), Rgb(225, 110, 160));
  pic.Fill(Box({74, 120}, {8, 52}, 8.0f), Color(1, 1, 1, 0.6f));
  // The outline of the glass.
  pic.Fill([body](glm::vec2 p) { return std::abs(body(p)) - 3.0f; }, Color(1, 1, 1, 0.9f));
  return pic.ToSprite();
}

// Six slots clockwise from the top (slot 0 centred straight up), with a white rim and pegs.
std::shared_ptr<eng::Sprite> DrawWheel() {
  Picture pic(512);
  const glm::vec2 c = pic.centre();
  pic.Fill(Circle(c, 252.0f), Rgb(255, 255, 255));
  // Adding pi / 6 starts slot 0 half a slot before the top. Straight up, the angle pi / 2 gives pi
  // / 6 after the fmod, the middle of slot 0; at 30 degrees the result is pi / 2, or 1.5 slots,
  // the middle of slot 1. Starting from 2.5 pi keeps the value positive.
  pic.Fill(Circle(c, 236.0f), [c](glm::vec2 p) {
    // Slot i is centred at 90 - 60 i degrees: measured clockwise from the top.
    const float clockwise = std::fmod(2.5f * kPi - AngleOf(p, c) + kPi / 6.0f, 2.0f * kPi);
    return WheelSlotColor(static_cast<int>(clockwise / (kPi / 3.0f)) % 6);
  });
  for (int i = 0; i < 6; ++i) {
    // The border between slots i and i + 1: 60 degrees for i = 0.
    const float a = kPi / 2.0f - kPi / 6.0f - i * kPi / 3.0f;
    const glm::vec2 dir(std::cos(a), std::sin(a));
    const glm::vec2 n(-dir.y, dir.x);
    pic.Fill([c, dir, n](glm::vec2 p) {
      const glm::vec2 q = p - c;
      const float along = glm::dot(q, dir);
      return std::max(std::abs(glm::dot(q, n)) - 3.0f, std::max(-along, along - 236.0f));
    },
             Color(1, 1, 1, 0.95f));
    // Pegs sit at 244, midway across the rim between 236 and 252.
    pic.Fill(Circle(c + dir * 244.0f, 7.0f), Rgb(255, 200, 70));
  }
  pic.Fill(Circle(c, 46.0f), Rgb(255, 255, 255));
  pic.Fill(Circle(c, 34.0f), Rgb(245, 140, 180));
  return pic.ToSprite();
}

std::shared_ptr<eng::Sprite> DrawPointer() {
  Picture pic(128);
  // The tip is the low corner at y = 8, so the pointer points down.
  pic.Fill(Polygon({{64, 8}, {112, 104}, {16, 104}}), Rgb(255, 255, 255));
  pic.Fill(Polygon({{64, 24}, {98, 94}, {30, 94}}), Rgb(245, 100, 150));
  return pic.ToSprite();
}

std::shared_ptr<eng::Sprite> DrawHeart() {
  Picture pic(128);
  const Distance lobes = Union(Circle({44, 78}, 30.0f), Circle({84, 78}, 30.0f));
  // The triangle's upper corners lie about 28.8 from the lobes' centres, just inside their radius
  // of 30, so they don't stick out of the outline.
  pic.Fill(Union(lobes, Polygon({{64, 12}, {111, 68}, {17, 68}})), Rgb(255, 90, 130));
  return pic.ToSprite();
}

// A ticket stub in the kind's colour with its tool drawn on it: a gem for accessories, a brush
// for free painting, marbled rings for marble painting.
std::shared_ptr<eng::Sprite> DrawTicket(int kind) {
  static const Color kStub[] = {Rgb(255, 170, 200), Rgb(150, 200, 250), Rgb(180, 150, 235)};
  Picture pic(256);
  const Distance stub = Box({128, 128}, {118, 80}, 24.0f);
  const Distance notches = Union(Circle({10, 128}, 22.0f), Circle({246, 128}, 22.0f));
  // Taking the maximum with the negated notches cuts them out of the stub; they are centred on its
  // left and right edges.
  const Distance ticket = [stub, notches](glm::vec2 p) { return std::max(stub(p), -notches(p)); };
  pic.Fill(ticket, Rgb(255, 255, 255));
  // Adding 8 to the distance shrinks the ticket by 8 pixels all round, which leaves the white
  // layer beneath as a border.
  pic.Fill([ticket](glm::vec2 p) { return ticket(p) + 8.0f; }, kStub[std::clamp(kind, 0, 2)]);
  const glm::vec2 c(128, 128);
  if (kind == 0) {
    pic.Fill(Polygon({{128, 70}, {176, 128}, {128, 188}, {80, 128}}), Rgb(255, 255, 255));
    pic.Fill(Polygon({{128, 88}, {160, 128}, {128, 168}, {96, 128}}), Rgb(120, 220, 240));
  } else if (kind == 1) {
    pic.Fill(Box({128, 150}, {10, 46}, 6.0f), Rgb(150, 100, 70));
    pic.Fill(Box({128, 100}, {14, 8}, 3.0f), Rgb(210, 210, 220));
    pic.Fill(Polygon({{114, 94}, {128, 58}, {142, 94}}), Rgb(245, 90, 140));
  } else {
    pic.Fill(Circle(c, 52.0f), Rgb(255, 255, 255));
    pic.Fill(Ring(c + glm::vec2(-8, 4), 36.0f, 7.0f), Rgb(245, 120, 170));
    pic.Fill(Ring(c + glm::vec2(6, -4), 20.0f, 6.0f), Rgb(120, 150, 235));
    pic.Fill(Circle(c + glm::vec2(2, 2), 7.0f), Rgb(255, 200, 70));
  }
  return pic.ToSprite();
}

void RegisterRewardArt(eng::Assets& assets) {
  auto reg = [&assets](const std::string& path, std::function<std::shared_ptr<eng::Sprite>()> draw) {
    assets.RegisterLoader(path, [draw]() -> std::shared_ptr<eng::Asset> { return draw(); });
  };
  reg(kStar, DrawStar);
  reg(kRays, DrawRays);
  reg(kJar, DrawJar);
  reg(kWheel, DrawWheel);
  reg(kPointer, DrawPointer);
  reg(kHeart, DrawHeart);
  for (int kind = 0; kind < 3; ++kind) {
    // `kind` is captured by value because the loader runs after this loop has ended.
    reg(kTicketPrefix + std::to_string(kind), [kind] { return DrawTicket(kind); });
  }
}

}  // namespace reward_art
