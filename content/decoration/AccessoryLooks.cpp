#include "content/decoration/AccessoryLooks.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/salon/SalonProps.h"
#include "decoration/StencilStepHandler.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace accessory_looks {
namespace {

using eng::Color;
using eng::mathf::Rgb;

// The form picks the mesh in MeshOf and the outline in Icon, where Block is a rectangle and the
// others are ellipses; Gem also gets facet lines there.
enum class Form { Gem, Pearl, Puff, Block };

// One rounded part of a jewel, in units of the jewel's size: centre (x across, y along the nail,
// z height above it), half extents, turn about the height axis, colour and finish.
struct Piece {
  Form form;
  glm::vec3 at;
  // Serves directly as the scale of the mesh, because the meshes from MeshOf reach from -1 to 1.
  glm::vec3 half;
  float turn;
  Color color;
  float gloss;
  float metal;
};

const Color kGold = Rgb(250, 200, 80);
const Color kPearl = Rgb(250, 246, 240);

std::vector<Piece> Flower(Color petal, Color heart, float radius) {
  std::vector<Piece> p;
  for (int i = 0; i < 5; ++i) {
    // Petals are 72 degrees apart, and the quarter turn added puts the first one straight up at
    // (0, radius). The same angle in degrees is the petal's turn, so its long side points outward.
    const float a = i * 6.2831853f / 5.0f + 1.5708f;
    p.push_back({Form::Puff, {std::cos(a) * radius, std::sin(a) * radius, 0.1f}, {0.2f, 0.14f, 0.1f},
                 a * 57.29578f, petal, 0.6f, 0.0f});
  }
  // Tops out at 0.26 against 0.2 for the petals, so the heart of the flower lies over them in the
  // model and wins in the icon.
  p.push_back({Form::Pearl, {0, 0, 0.16f}, {0.12f, 0.12f, 0.1f}, 0, heart, 0.8f, 0.4f});
  return p;
}

// The knot is the ribbon colour at 85 percent. That scaling dims alpha as well, so 0.15 is added
// back to keep it opaque.
std::vector<Piece> Bow(Color ribbon) {
  return {{Form::Puff, {-0.24f, 0, 0.1f}, {0.24f, 0.17f, 0.1f}, -12.0f, ribbon, 0.5f, 0.0f},
          {Form::Puff, {0.24f, 0, 0.1f}, {0.24f, 0.17f, 0.1f}, 12.0f, ribbon, 0.5f, 0.0f},
          {Form::Puff, {-0.1f, -0.22f, 0.06f}, {0.07f, 0.16f, 0.05f}, 20.0f, ribbon, 0.5f, 0.0f},
          {Form::Puff, {0.1f, -0.22f, 0.06f}, {0.07f, 0.16f, 0.05f}, -20.0f, ribbon, 0.5f, 0.0f},
          {Form::Pearl, {0, 0, 0.15f}, {0.09f, 0.09f, 0.09f}, 0, ribbon * 0.85f + Color(0, 0, 0, 0.15f), 0.7f, 0.0f}};
}

std::vector<Piece> Heart(Color color, bool rim) {
  std::vector<Piece> p;
  // The rim repeats the three shapes in gold, 0.05 larger and lower down: it ends at 0.09 while
  // the stones rise above it, leaving a gold border visible around them.
  if (rim) {
    p.push_back({Form::Pearl, {-0.15f, 0.08f, 0.03f}, {0.25f, 0.25f, 0.06f}, 0, kGold, 0.8f, 1.0f});
    p.push_back({Form::Pearl, {0.15f, 0.08f, 0.03f}, {0.25f, 0.25f, 0.06f}, 0, kGold, 0.8f, 1.0f});
    p.push_back({Form::Block, {0, -0.08f, 0.03f}, {0.25f, 0.25f, 0.06f}, 45.0f, kGold, 0.8f, 1.0f});
  }
  p.push_back({Form::Gem, {-0.13f, 0.08f, 0.12f}, {0.2f, 0.2f, 0.1f}, 0, color, 0.9f, 0.3f});
  p.push_back({Form::Gem, {0.13f, 0.08f, 0.12f}, {0.2f, 0.2f, 0.1f}, 0, color, 0.9f, 0.3f});
  // Turned by 45 degrees, the square puts a corner at the bottom: its half diagonal is about 0.28,
  // so the tip of the heart lies near y = -0.34.
  p.push_back({Form::Block, {0, -0.06f, 0.1f}, {0.2f, 0.2f, 0.08f}, 45.0f, color, 0.9f, 0.3f});
  return p;
}

std::vector<Piece> Star(Color color, Color heart) {
  std::vector<Piece> p;
  for (int i = 0; i < 5; ++i) {
    const float a = i * 6.2831853f / 5.0f + 1.5708f;
    // A ray is 0.4 long and centred 0.2 from the middle, so it runs from the centre out to 0.4.
    // The stone added afterwards covers the place where the rays meet.
    p.push_back({Form::Block, {std::cos(a) * 0.2f, std::sin(a) * 0.2f, 0.08f}, {0.2f, 0.07f, 0.06f}, a * 57.29578f,
                 color, 0.8f, 1.0f});
  }
  p.push_back({Form::Gem, {0, 0, 0.14f}, {0.16f, 0.16f, 0.1f}, 0, heart, 0.9f, 0.3f});
  return p;
}

std::vector<Piece> Butterfly() {
  const Color wing = Rgb(180, 110, 240), tip = Rgb(250, 130, 200);
  return {{Form::Puff, {-0.22f, 0.14f, 0.08f}, {0.24f, 0.18f, 0.05f}, 30.0f, wing, 0.7f, 0.2f},
          {Form::Puff, {0.22f, 0.14f, 0.08f}, {0.24f, 0.18f, 0.05f}, -30.0f, wing, 0.7f, 0.2f},
          {Form::Puff, {-0.17f, -0.16f, 0.07f}, {0.16f, 0.13f, 0.05f}, -25.0f, tip, 0.7f, 0.2f},
          {Form::Puff, {0.17f, -0.16f, 0.07f}, {0.16f, 0.13f, 0.05f}, 25.0f, tip, 0.7f, 0.2f},
          {Form::Puff, {0, 0, 0.12f}, {0.05f, 0.28f, 0.06f}, 0, kGold, 0.8f, 1.0f}};
}

// Both sets know the ids 0 to 7; another id falls through to the empty list, which Checked takes
// as unknown.
std::vector<Piece> Pieces(bool vip, int id) {
  if (!vip) {
    switch (id) {
      case 0: return {{Form::Gem, {0, 0, 0.15f}, {0.4f, 0.4f, 0.18f}, 0, Rgb(250, 110, 170), 0.95f, 0.3f}};
      case 1: return {{Form::Gem, {0, 0, 0.15f}, {0.32f, 0.44f, 0.18f}, 0, Rgb(90, 170, 250), 0.95f, 0.3f}};
      case 2: return {{Form::Pearl, {0, 0, 0.3f}, {0.34f, 0.34f, 0.3f}, 0, kPearl, 0.9f, 0.1f}};
      case 3: return Bow(Rgb(250, 140, 190));
      case 4: return Star(kGold, Rgb(255, 250, 230));
      case 5: return Heart(Rgb(235, 50, 80), false);
      case 6: return Flower(Rgb(140, 225, 200), Rgb(255, 220, 90), 0.22f);
      case 7:
        return {{Form::Pearl, {0, 0.3f, 0.16f}, {0.16f, 0.16f, 0.15f}, 0, kPearl, 0.9f, 0.1f},
                {Form::Pearl, {0, 0, 0.18f}, {0.19f, 0.19f, 0.17f}, 0, kPearl, 0.9f, 0.1f},
                {Form::Pearl, {0, -0.3f, 0.16f}, {0.16f, 0.16f, 0.15f}, 0, kPearl, 0.9f, 0.1f}};
    }
  } else {
    switch (id) {
      case 0:
        return {{Form::Pearl, {0, 0, 0.04f}, {0.48f, 0.48f, 0.06f}, 0, kGold, 0.8f, 1.0f},
                {Form::Gem, {0, 0, 0.16f}, {0.4f, 0.4f, 0.18f}, 0, Rgb(235, 245, 255), 0.98f, 0.5f}};
      case 1: return Heart(Rgb(220, 20, 60), true);
      case 2:
        return {{Form::Block, {0, 0, 0.04f}, {0.36f, 0.46f, 0.06f}, 0, kGold, 0.8f, 1.0f},
                {Form::Gem, {0, 0, 0.16f}, {0.3f, 0.4f, 0.16f}, 0, Rgb(30, 190, 110), 0.95f, 0.3f}};
      case 3: return Bow(kGold);
      case 4: {
        std::vector<Piece> p = Flower(kPearl, Rgb(255, 200, 220), 0.26f);
        // Place, size and colour of the petals stay as they were; the change gives them the finer
        // sphere mesh.
        for (Piece& piece : p) piece.form = Form::Pearl;
        return p;
      }
      case 5: return Flower(Rgb(50, 90, 230), kGold, 0.24f);
      case 6: return Butterfly();
      case 7: return Star(kGold, Rgb(250, 90, 150));
    }
  }
  return {};
}

// The result is never empty, since id 0 has a design in both sets.
std::vector<Piece> Checked(bool vip, int id) {
  std::vector<Piece> pieces = Pieces(vip, id);
  if (pieces.empty()) {
    eng::Debug::LogWarning("Accessory " + std::to_string(id) + " is not a jewel of the game; using the first");
    pieces = Pieces(vip, 0);
  }
  return pieces;
}

// Shapes must keep a half extent of 1, or Piece::half would no longer match the size drawn by
// Icon. The sphere's segment counts set the look: 8 by 4 leaves flat facets, 24 by 12 looks
// smooth.
std::shared_ptr<eng::Mesh> MeshOf(Form form) {
  switch (form) {
    case Form::Gem: return eng::MeshBuilder::Sphere(1.0f, 8, 4);  // faceted
    case Form::Pearl: return eng::MeshBuilder::Sphere(1.0f, 24, 12);
    case Form::Puff: return eng::MeshBuilder::Sphere(1.0f, 16, 8);
    case Form::Block: return eng::MeshBuilder::Box(glm::vec3(2.0f));
  }
  return eng::MeshBuilder::Sphere(1.0f, 16, 8);
}

}  // namespace

void Build(eng::GameObject* parent, bool vip, int id, float size) {
  // The range-based for keeps the returned list alive until the loop ends.
  for (const Piece& p : Checked(vip, id)) {
    // Height above the nail is -z in the nail's frame.
    SalonProps::Part(parent, "Piece", MeshOf(p.form), SalonProps::Paint(p.color, p.gloss, p.metal),
                     glm::vec3(p.at.x, p.at.y, -p.at.z) * size, {0.0f, 0.0f, p.turn}, p.half * size);
  }
}

std::shared_ptr<eng::Sprite> Icon(bool vip, int id) {
  constexpr int kSize = 128;
  const std::vector<Piece> pieces = Checked(vip, id);
  auto tex = std::make_shared<eng::Texture>(kSize, kSize, Color(0.0f));
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // The jewel is one unit across, centred, seen from above.
      const glm::vec2 p((x + 0.5f) / kSize - 0.5f, (y + 0.5f) / kSize - 0.5f);
      Color out(0.0f);
      float top = -1e9f;
      for (const Piece& piece : pieces) {
        const float a = -piece.turn * 0.017453293f;
        glm::vec2 q = p - glm::vec2(piece.at);
        q = glm::vec2(q.x * std::cos(a) - q.y * std::sin(a), q.x * std::sin(a) + q.y * std::cos(a));
        glm::vec2 n = q / glm::vec2(piece.half);
        float r2 = piece.form == Form::Block ? std::max(n.x * n.x, n.y * n.y) : glm::dot(n, n);
        if (r2 > 1.0f) continue;
        const float height = piece.at.z + piece.half.z * std::sqrt(1.0f - std::min(r2, 1.0f));
        if (height < top) continue;
        top = height;
        // Light from the upper left: brighter there, darker toward the rim.
        const float light = 0.65f + 0.35f * std::clamp(-(n.x - n.y) * 0.5f + 0.4f, 0.0f, 1.0f);
        Color c = piece.color * light;
        if (piece.form == Form::Gem && std::fmod(std::atan2(n.y, n.x) + 6.3f, 0.785f) < 0.1f) c *= 0.85f;
        const float shine = std::clamp(1.0f - glm::length(n - glm::vec2(-0.35f, 0.35f)) * 3.0f, 0.0f, 1.0f);
        c = c + (Color(1.0f) - c) * shine * piece.gloss;
        c.a = std::clamp((1.0f - r2) * 30.0f, 0.0f, 1.0f);
        out = c;
      }
      tex->SetPixel(x, y, out);
    }
  }
  tex->releaseAfterUpload = true;  // shown only
  return std::make_shared<eng::Sprite>(tex);
}

void RegisterFingerAccessories(eng::Assets& assets, float size) {
  for (int vip = 0; vip < 2; ++vip) {
    for (int id = 0; id < kCount; ++id) {
      const std::string folder = vip ? StencilStepHandler::kVipFingerAccessoryFolder
                                     : StencilStepHandler::kFingerAccessoryFolder;
      // Paths count from 1 while ids count from 0, so id 0 is found under "1". Everything is
      // captured by value because the loader can outlive this call.
      assets.RegisterLoader(folder + std::to_string(id + 1), [vip, id, size] {
        auto prefab = std::make_shared<eng::Prefab>("FingerAccessory" + std::to_string(id + 1));
        eng::GameObject* root = prefab->CreateRoot();
        // VIP jewels are a quarter larger.
        Build(root, vip != 0, id, size * (vip ? 1.25f : 1.0f));
        return prefab;
      });
    }
  }
}

}  // namespace accessory_looks
