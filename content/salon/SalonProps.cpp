#include "content/salon/SalonProps.h"

#include <cmath>
#include <vector>

#include "content/hand/NailPlateBuilder.h"
#include "content/salon/SalonStageMeshes.h"
#include "content/salon/SalonTextures.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShaderLibrary.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::mathf::Rgb;
using Meshes = SalonStageMeshes;

// One full turn in radians, for the sine and cosine layouts below. The transform angles are in
// degrees, so the two must not be mixed.
constexpr float kTau = 6.28318530717958647692f;

// The salon's palette: soft pastels, cream and a little gold.
const Color kCream = Rgb(255, 249, 240);
const Color kWhite = Rgb(252, 250, 250);
const Color kBlush = Rgb(255, 200, 212);
const Color kRose = Rgb(240, 138, 166);
const Color kMint = Rgb(170, 228, 206);
const Color kLavender = Rgb(204, 188, 240);
const Color kButter = Rgb(255, 232, 160);
const Color kSky = Rgb(184, 216, 250);
const Color kPeach = Rgb(255, 206, 178);
const Color kGoldTint = Rgb(236, 196, 120);
// Picked with an index modulo 3, so a change in the number of greens must reach those places too.
// Entry 1 also colours the stems.
const Color kLeafColors[3] = {Rgb(118, 192, 140), Rgb(92, 166, 120), Rgb(150, 212, 160)};
// The row builders wrap their index with a literal 10 and other props use fixed entries up to 6.
// Resizing this array means changing those modulos as well.
const Color kPolishColors[10] = {Rgb(244, 96, 130), Rgb(255, 150, 170), Rgb(250, 120, 90), Rgb(255, 196, 90),
                                 Rgb(140, 210, 170), Rgb(100, 190, 220), Rgb(150, 130, 230), Rgb(210, 120, 220),
                                 Rgb(240, 230, 235), Rgb(200, 60, 90)};

// Makes a new material on each call, so retinting one gold part leaves the others alone. Parts
// share a gold only where the caller keeps the pointer, as the drawer knobs do.
std::shared_ptr<eng::Material> Gold() { return SalonProps::Paint(kGoldTint, 0.75f, 0.85f); }

glm::vec3 Yaw(float degrees) { return {0.0f, degrees, 0.0f}; }

// A tapered round leg standing on y = 0.
std::shared_ptr<eng::Mesh> Leg(float height, float bottom, float top) {
  // The profile is (radius, height) pairs that start and end on the axis, which closes the leg at
  // both ends. Callers pass a bottom radius smaller than the top one, so legs narrow towards the
  // floor.
  return Meshes::Lathe({{0, 0}, {bottom, 0}, {bottom, 0}, {top, height}, {top, height}, {0, height}}, 16);
}

// An open shade (lamp) with an inside and an outside, from the rim at y = 0 up to the top.
std::shared_ptr<eng::Mesh> Shade(const std::vector<glm::vec2>& outside, float thickness) {
  // Each inner point is the outer one moved inwards and down by the thickness, so the flat top
  // gets a thickness too. The clamp keeps points near the axis from crossing it: x = 0 with
  // thickness 0.008 would otherwise give -0.008. The outline must hold at least one point, as its
  // front is read without a check.
  std::vector<glm::vec2> profile;
  // Inside first, from the top down to the rim, then the outside back up.
  for (auto it = outside.rbegin(); it != outside.rend(); ++it) profile.push_back({std::max(0.0f, it->x - thickness), it->y - thickness});
  // The downward shift would leave the inner edge hanging below the rim. For the pendant shade it
  // lands at y = -0.008 and is lifted back to 0, which makes the rim flat.
  profile.back().y = outside.front().y;
  profile.push_back(outside.front());
  // Starts at 1 because the rim point was added just above, where it joins the inside to the
  // outside.
  for (std::size_t i = 1; i < outside.size(); ++i) profile.push_back(outside[i]);
  return Meshes::Lathe(profile, 32);
}

// Ten corners alternate between the full radius and 0.45 of it. The quarter turn puts the first
// tip straight up: radius 0.07 gives (0, 0.07), then an inner corner 36 degrees on at radius
// 0.0315. The first corner is not repeated at the end, so callers ask the tube to close the loop.
std::vector<glm::vec3> StarOutline(float radius) {
  std::vector<glm::vec3> pts;
  for (int i = 0; i < 10; ++i) {
    float a = kTau * 0.25f + i * kTau / 10.0f;
    float r = i % 2 ? radius * 0.45f : radius;
    pts.push_back({r * std::cos(a), r * std::sin(a), 0.0f});
  }
  return pts;
}

// A soft bloom of petals (spheres) around a centre, for little vases.
void Flower(GameObject* parent, glm::vec3 at, float size, Color petal) {
  auto petalMat = SalonProps::Paint(petal, 0.3f);
  // A radius of 0.5 makes a sphere one unit across, so the scale of a part is directly its size.
  // With size 0.05 a petal is 0.03 wide and 0.0175 high. All petals and the heart share this one
  // mesh.
  auto sphere = eng::MeshBuilder::Sphere(0.5f, 16, 8);
  for (int i = 0; i < 5; ++i) {
    float a = i * kTau / 5.0f;
    SalonProps::Part(parent, "Petal", sphere, petalMat, at + glm::vec3(std::cos(a), 0.15f, std::sin(a)) * size * 0.45f,
                     {0, 0, 0}, glm::vec3(size * 0.6f, size * 0.35f, size * 0.6f));
  }
  SalonProps::Part(parent, "Heart", sphere, SalonProps::Paint(kButter, 0.3f), at + glm::vec3(0, size * 0.12f, 0), {},
                   glm::vec3(size * 0.4f));
}

// A small bud vase with flowers.
void BudVase(GameObject* parent, glm::vec3 at, Color vase, Color petal) {
  // The vase stands on `at`, and the flowers are placed in the same local space, so each one lands
  // on the end of its stem.
  auto* g = SalonProps::Group(parent, "BudVase", at);
  SalonProps::Part(g, "Vase", Meshes::Lathe({{0, 0}, {0.035f, 0}, {0.045f, 0.05f}, {0.02f, 0.1f}, {0.024f, 0.12f}, {0, 0.12f}}, 20),
                   SalonProps::Paint(vase, 0.7f), {});
  auto stem = SalonProps::Paint(kLeafColors[1], 0.2f);
  for (int i = 0; i < 3; ++i) {
    float a = i * kTau / 3.0f;
    // Stems spread a third of a turn apart and end at 0.2, 0.22 and 0.24, so the blooms do not sit
    // level. They begin at 0.1, below the 0.12 rim, which hides their lower ends.
    glm::vec3 top(std::cos(a) * 0.05f, 0.2f + 0.02f * i, std::sin(a) * 0.05f);
    SalonProps::Part(g, "Stem", Meshes::Tube({glm::vec3(0, 0.1f, 0), top}, 0.004f, false, 6), stem, {});
    Flower(g, top, 0.05f, petal);
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Materials and parts

std::shared_ptr<eng::Material> SalonProps::Paint(Color color, float gloss, float metallic) {
  // Each call gives a separate material, which a builder may hand to several parts. Changing it
  // later then changes all the parts that hold it.
  auto m = std::make_shared<eng::Material>(std::string(eng::shaders::kStandard));
  m->SetMainColor(color);
  m->SetFloat("_Glossiness", gloss);
  m->SetFloat("_Metallic", metallic);
  return m;
}

// The base colour and the emission are set apart, so a surface can look pale and still shine in a
// deeper tint. The keyword goes together with the emission colour, so keep both when editing.
std::shared_ptr<eng::Material> SalonProps::Glow(Color color, Color emission) {
  auto m = Paint(color, 0.4f);
  m->EnableKeyword("_EMISSION");
  m->SetColor("_EmissionColor", emission);
  return m;
}

// Transparency comes from the alpha of the colour, for example 0.35 for the cotton jar. The blend
// keyword lets that alpha count, and the late render queue draws the glass after solid things, so
// that what lies behind or inside it shows through.
std::shared_ptr<eng::Material> SalonProps::Glass(Color color, float gloss) {
  auto m = Paint(color, gloss);
  m->EnableKeyword("_ALPHABLEND_ON");
  m->SetRenderQueue(3000);
  return m;
}

GameObject* SalonProps::Part(GameObject* parent, std::string name, std::shared_ptr<eng::Mesh> mesh,
                             std::shared_ptr<eng::Material> material, glm::vec3 position, glm::vec3 euler, glm::vec3 scale) {
  auto* obj = parent->CreateChild(std::move(name));
  obj->transform().localPosition = position;
  obj->transform().SetLocalEulerAngles(euler);
  obj->transform().localScale = scale;
  // A part is only drawn: the window keeps its vertices in the driver alone.
  if (mesh) mesh->releaseAfterUpload = true;
  obj->AddComponent<eng::MeshRenderer>(std::move(mesh), std::move(material));
  return obj;
}

// A node with a transform and no renderer, turned about the vertical axis only. Groups can nest,
// as the cotton jar does inside the table kit.
GameObject* SalonProps::Group(GameObject* parent, std::string name, glm::vec3 at, float yaw) {
  auto* obj = parent->CreateChild(std::move(name));
  obj->transform().localPosition = at;
  obj->transform().SetLocalEulerAngles(Yaw(yaw));
  return obj;
}

// ---------------------------------------------------------------------------------------------
// The work place

GameObject* SalonProps::ManicureTable(GameObject* parent, glm::vec3 at, float yaw) {
  auto* g = Group(parent, "ManicureTable", at, yaw);
  // Heights are measured down from the table height, so the working surface lies exactly there:
  // the top is 0.045 thick and centred 0.0225 lower. Changing the constant moves the whole upper
  // part and stretches the legs.
  const float h = kTableHeight;
  Part(g, "Top", Meshes::RoundedBox({1.2f, 0.045f, 0.66f}, 0.02f), Paint(Rgb(248, 238, 234), 0.4f), {0, h - 0.0225f, 0});
  Part(g, "Apron", Meshes::RoundedBox({1.1f, 0.1f, 0.58f}, 0.025f), Paint(kBlush, 0.3f), {0, h - 0.095f, 0});
  auto front = Paint(Rgb(255, 222, 230), 0.35f);
  auto knob = Gold();
  for (float x : {-0.28f, 0.28f}) {
    // The apron's front is at z = -0.29. A drawer spans -0.286 to -0.298, so it is sunk slightly
    // into the apron and still stands 8 mm proud.
    Part(g, "Drawer", Meshes::RoundedBox({0.4f, 0.064f, 0.012f}, 0.005f), front, {x, h - 0.095f, -0.292f});
    Part(g, "Knob", eng::MeshBuilder::Sphere(0.011f, 12, 8), knob, {x, h - 0.095f, -0.302f});
  }
  // A gold trim under the top.
  Part(g, "Trim", Meshes::RoundedBox({1.12f, 0.008f, 0.6f}, 0.003f), Gold(), {0, h - 0.148f, 0});
  // The apron's underside is 0.145 below the surface, which is just where the legs end. The one
  // mesh serves all four legs.
  auto leg = Leg(h - 0.145f, 0.012f, 0.022f);
  for (float x : {-0.5f, 0.5f}) {
    for (float z : {-0.24f, 0.24f}) Part(g, "Leg", leg, Gold(), {x, 0, z});
  }
  return g;
}

GameObject* SalonProps::HandRest(GameObject* parent, glm::vec3 at, float yaw) {
  auto* g = Group(parent, "HandRest", at, yaw);
  Part(g, "Towel", Meshes::RoundedBox({0.27f, 0.014f, 0.34f}, 0.006f), Paint(kMint, 0.1f), {0, 0.007f, 0});
  Part(g, "TowelFold", Meshes::RoundedBox({0.27f, 0.01f, 0.05f}, 0.005f), Paint(Rgb(150, 214, 192), 0.1f),
       {0, 0.016f, 0.14f});
  // The cushion fills what is left above the 14 mm towel, so its top is exactly at the hand rest
  // height, which must therefore stay above 0.014. The corner radius is 0.48 of the cushion's
  // height, just under half, so the rounded upper and lower edges do not overlap.
  const float cushion = kHandRestHeight - 0.014f;
  Part(g, "Cushion", Meshes::RoundedBox({0.14f, cushion, 0.23f}, cushion * 0.48f, 6), Paint(kWhite, 0.15f),
       {0, 0.014f + cushion * 0.5f, 0.01f});
  return g;
}

GameObject* SalonProps::WaterBowl(GameObject* parent, glm::vec3 at) {
  // The bowl's profile runs up the inside from the centre, over the rim at 0.07 and down the
  // outside to the foot. That gives real walls and a floor 8 mm thick.
  auto* g = Group(parent, "WaterBowl", at);
  Part(g, "Bowl",
       Meshes::Lathe({{0, 0.008f}, {0.06f, 0.008f}, {0.092f, 0.035f}, {0.099f, 0.07f}, {0.099f, 0.07f}, {0.107f, 0.07f},
                      {0.107f, 0.07f}, {0.1f, 0.032f}, {0.064f, 0.0f}, {0.064f, 0.0f}, {0, 0}},
                     40),
       Paint(kWhite, 0.8f), {});
  Part(g, "Rim", Meshes::Torus(0.103f, 0.0045f, 48, 8), Paint(kRose, 0.6f), {0, 0.07f, 0});
  // The disc is 2 mm high and centred 1 mm down, so its surface is exactly at the water height.
  // That height has to stay below the rim at 0.07 for the water to lie in the bowl.
  Part(g, "Water", eng::MeshBuilder::Cylinder(0.096f, 0.002f, 40), Glass(Color(0.55f, 0.82f, 0.9f, 0.7f), 0.95f),
       {0, kWaterHeight - 0.001f, 0});
  return g;
}

GameObject* SalonProps::PolishBottle(GameObject* parent, glm::vec3 at, Color color, float scale) {
  auto* g = Group(parent, "PolishBottle", at);
  // Scaling the group resizes body and cap together while the base stays on `at`. The unscaled
  // bottle is 0.082 high, so a scale of 1.3 gives about 0.107.
  g->transform().localScale = glm::vec3(scale);
  Part(g, "Body",
       Meshes::Lathe({{0, 0}, {0.016f, 0}, {0.019f, 0.004f}, {0.019f, 0.03f}, {0.014f, 0.039f}, {0.007f, 0.043f},
                      {0.007f, 0.047f}, {0, 0.047f}},
                     20),
       Paint(color, 0.92f), {});
  static const Color caps[3] = {Rgb(40, 36, 44), kWhite, kGoldTint};
  // The cap is derived from the polish colour, so the same polish has the same cap wherever it
  // appears. Channels (1, 0.5, 0.2) give 7 + 1.5 + 1 = 9.5, which leaves 0.5 and picks cap 0. The
  // absolute value and the remainder by 3 keep the index within 0 to 2, so the cap list must keep
  // three entries.
  const int cap = static_cast<int>(std::fmod(std::abs(color.r * 7.0f + color.g * 3.0f + color.b * 5.0f), 3.0f));
  // Begins 1 mm below the top of the neck so that no gap shows. Only the gold cap, number 2, is
  // metallic.
  Part(g, "Cap", Meshes::Lathe({{0, 0.046f}, {0.008f, 0.046f}, {0.008f, 0.046f}, {0.0075f, 0.08f}, {0.006f, 0.082f}, {0, 0.082f}}, 16),
       Paint(caps[cap], 0.8f, cap == 2 ? 0.8f : 0.0f), {});
  return g;
}

GameObject* SalonProps::TableKit(GameObject* parent, glm::vec3 at, float yaw) {
  auto* g = Group(parent, "TableKit", at, yaw);
  Part(g, "Tray", Meshes::RoundedBox({0.22f, 0.012f, 0.13f}, 0.005f), Paint(kLavender, 0.45f), {0, 0.006f, 0});
  const Color picks[4] = {kPolishColors[0], kPolishColors[4], kPolishColors[6], kPolishColors[3]};
  // The bottles stand on the tray's upper face at 0.012, with x from -0.075 to 0.075 and z
  // alternating between -0.01 and 0.02, so the row looks casually set.
  for (int i = 0; i < 4; ++i) PolishBottle(g, {-0.075f + i * 0.05f, 0.012f, (i % 2) * 0.03f - 0.01f}, picks[i], 0.9f);
  // A glass jar of cotton balls.
  auto* jar = Group(g, "CottonJar", {0.0f, 0.0f, 0.14f});
  auto puff = Paint(kWhite, 0.05f);
  for (int i = 0; i < 6; ++i) {
    float a = i * kTau / 6.0f;
    // Even and odd puffs form two layers of three, at 0.02 and 0.04. Their outer edge is 0.018 +
    // 0.016 = 0.034 from the centre, inside the jar's smallest radius of 0.04.
    Part(jar, "Cotton", eng::MeshBuilder::Sphere(0.016f, 10, 6), puff, {std::cos(a) * 0.018f, 0.02f + (i % 2) * 0.02f, std::sin(a) * 0.018f});
  }
  Part(jar, "Jar", Meshes::Lathe({{0, 0}, {0.04f, 0}, {0.042f, 0.07f}, {0, 0.07f}}, 24), Glass(Color(0.92f, 0.96f, 1.0f, 0.35f)), {});
  // Spans 0.07 to 0.084, so it rests on the top of the jar. Move it if the jar's height changes.
  Part(jar, "Lid", Meshes::RoundedBox({0.088f, 0.014f, 0.088f}, 0.006f), Paint(kRose, 0.5f), {0, 0.077f, 0});
  // A nail file lying beside the tray.
  Part(g, "File", Meshes::RoundedBox({0.018f, 0.004f, 0.16f}, 0.0019f), Paint(kRose, 0.2f), {0.15f, 0.002f, 0.03f}, Yaw(-18));
  return g;
}

GameObject* SalonProps::Chair(GameObject* parent, glm::vec3 at, float yaw, Color color) {
  auto* g = Group(parent, "Chair", at, yaw);
  auto cloth = Paint(color, 0.2f);
  // The centre lies half a thickness below the seat height, so the sitting surface is exactly at
  // that constant. The back rest is on the +z side, so a guest faces -z.
  Part(g, "Seat", Meshes::RoundedBox({0.54f, 0.13f, 0.5f}, 0.055f), cloth, {0, kSeatHeight - 0.065f, 0});
  Part(g, "Back", Meshes::RoundedBox({0.56f, 0.52f, 0.12f}, 0.058f), cloth, {0, kSeatHeight + 0.25f, 0.22f}, {8, 0, 0});
  for (float x : {-0.3f, 0.3f}) Part(g, "Arm", Meshes::RoundedBox({0.1f, 0.22f, 0.46f}, 0.045f), cloth, {x, kSeatHeight + 0.04f, 0.02f});
  // The seat's underside is 0.13 below the seat height and the legs stop at 0.12, so they reach 1
  // cm into the cushion and leave no gap at its rounded edge.
  auto leg = Leg(kSeatHeight - 0.12f, 0.01f, 0.018f);
  for (float x : {-0.22f, 0.22f}) {
    for (float z : {-0.19f, 0.19f}) Part(g, "Leg", leg, Gold(), {x, 0, z});
  }
  return g;
}

GameObject* SalonProps::Stool(GameObject* parent, glm::vec3 at, Color color) {
  auto* g = Group(parent, "Stool", at);
  Part(g, "Cushion", Meshes::Lathe({{0, 0.42f}, {0.19f, 0.42f}, {0.2f, 0.45f}, {0.19f, 0.49f}, {0.14f, 0.505f}, {0, 0.51f}}, 32),
       Paint(color, 0.25f), {});
  // As long as the cushion's underside is high, so it fills the space from the floor to 0.42. A
  // new seat height means changing this length and its centre as well as the profile.
  Part(g, "Stem", eng::MeshBuilder::Cylinder(0.025f, 0.42f, 12), Gold(), {0, 0.21f, 0});
  Part(g, "Foot", Meshes::Lathe({{0, 0}, {0.2f, 0}, {0.2f, 0}, {0.18f, 0.025f}, {0.05f, 0.04f}, {0, 0.04f}}, 32), Gold(), {});
  return g;
}

GameObject* SalonProps::PolishCart(GameObject* parent, glm::vec3 at, float yaw) {
  auto* g = Group(parent, "PolishCart", at, yaw);
  auto tray = Paint(kMint, 0.4f);
  for (float y : {0.3f, 0.72f}) {
    Part(g, "Tray", Meshes::RoundedBox({0.56f, 0.04f, 0.4f}, 0.015f), tray, {0, y, 0});
    Part(g, "Lip", Meshes::Tube({{-0.27f, 0, -0.19f}, {0.27f, 0, -0.19f}, {0.27f, 0, 0.19f}, {-0.27f, 0, 0.19f}}, 0.008f, true, 6),
         Gold(), {0, y + 0.03f, 0});
  }
  // Centred at 0.42, a post runs from 0.06, the top of its wheel, to 0.78, a little above the
  // upper tray.
  auto post = eng::MeshBuilder::Cylinder(0.012f, 0.72f, 8);
  for (float x : {-0.26f, 0.26f}) {
    for (float z : {-0.18f, 0.18f}) {
      Part(g, "Post", post, Gold(), {x, 0.42f, z});
      Part(g, "Wheel", eng::MeshBuilder::Sphere(0.03f, 12, 8), Paint(kWhite, 0.4f), {x, 0.03f, z});
    }
  }
  for (int i = 0; i < 6; ++i) {
    // Stepping by 3 through ten colours gives 0, 3, 6, 9, 2 and 5, so no polish repeats. The base
    // at 0.74 is the top of the upper tray: 0.72 plus half its thickness.
    PolishBottle(g, {-0.2f + i * 0.08f, 0.74f, -0.06f + 0.09f * (i % 2)}, kPolishColors[(i * 3) % 10], 1.3f);
  }
  const Color towels[3] = {kBlush, kWhite, kLavender};
  for (int i = 0; i < 3; ++i) {
    // The quarter turn lays the upright capsule along the cart's depth as a rolled towel. Its
    // centre is the lower tray's top, 0.32, plus the radius of 0.055.
    Part(g, "Towel", Meshes::Capsule(0.055f, 0.34f, 16), Paint(towels[i], 0.05f), {-0.15f + i * 0.13f, 0.375f, 0}, {90, 0, 0});
  }
  return g;
}

// ---------------------------------------------------------------------------------------------
// The room

GameObject* SalonProps::ReceptionDesk(GameObject* parent, glm::vec3 at, float yaw) {
  auto* g = Group(parent, "ReceptionDesk", at, yaw);
  Part(g, "Body", Meshes::RoundedBox({1.4f, 0.98f, 0.56f}, 0.04f), Paint(kWhite, 0.35f), {0, 0.49f, 0.02f});
  // A fluted front in blush.
  auto flute = Meshes::Capsule(0.035f, 0.84f, 12);
  auto fluteMat = Paint(kBlush, 0.35f);
  // Seventeen flutes at 0.08 apart run from -0.64 to 0.64, symmetrical about the middle. The
  // body's front is at z = -0.26, so about half of each flute stands out. A new count or spacing
  // needs a new starting x.
  for (int i = 0; i < 17; ++i) Part(g, "Flute", flute, fluteMat, {-0.64f + i * 0.08f, 0.5f, -0.262f});
  Part(g, "Top", Meshes::RoundedBox({1.52f, 0.05f, 0.64f}, 0.02f), Paint(Rgb(255, 236, 240), 0.6f), {0, 1.005f, 0.01f});
  Part(g, "TopTrim", Meshes::RoundedBox({1.5f, 0.012f, 0.62f}, 0.005f), Gold(), {0, 0.975f, 0.01f});
  Part(g, "Plinth", Meshes::RoundedBox({1.38f, 0.06f, 0.5f}, 0.02f), Gold(), {0, 0.03f, 0.03f});
  // On the counter: a bell, a tablet and flowers.
  Part(g, "Bell", Meshes::Lathe({{0, 0}, {0.05f, 0}, {0.05f, 0.008f}, {0.04f, 0.03f}, {0.02f, 0.05f}, {0.006f, 0.058f}, {0.006f, 0.068f}, {0, 0.07f}}, 24),
       Gold(), {0.48f, 1.03f, -0.1f});
  Part(g, "Tablet", Meshes::RoundedBox({0.26f, 0.012f, 0.18f}, 0.005f), Paint(Rgb(70, 64, 84), 0.7f), {0.05f, 1.036f, 0.05f},
       {0, 12, 0});
  // Shares the tablet's place and 12 degree turn, so the two must be moved together. Its upper
  // face is at 1.045 against the tablet's 1.042, which keeps it visible without coinciding
  // surfaces.
  Part(g, "Screen", Meshes::RoundedBox({0.235f, 0.004f, 0.155f}, 0.002f), Glow(Rgb(255, 220, 232), Rgb(120, 96, 110)),
       {0.05f, 1.043f, 0.05f}, {0, 12, 0});
  BudVase(g, {-0.5f, 1.03f, -0.05f}, kSky, kRose);
  // A gold heart on the front.
  Part(g, "Heart", Meshes::Tube(Meshes::HeartOutline(0.24f), 0.009f, true, 8), Gold(), {0, 0.5f, -0.31f});
  return g;
}

GameObject* SalonProps::Door(GameObject* parent, glm::vec3 at, float yaw) {
  // The layers step towards the room by their front faces: panel at z = -0.025, glass at -0.032,
  // glass frame at -0.045 and sign at -0.058. Keep that order when moving a layer, or one will
  // swallow the next.
  auto* g = Group(parent, "Door", at, yaw);
  auto frame = Paint(kWhite, 0.4f);
  for (float x : {-0.56f, 0.56f}) Part(g, "Jamb", Meshes::RoundedBox({0.09f, 2.32f, 0.09f}, 0.02f), frame, {x, 1.16f, -0.02f});
  Part(g, "Header", Meshes::RoundedBox({1.25f, 0.12f, 0.1f}, 0.025f), frame, {0, 2.33f, -0.025f});
  Part(g, "Panel", Meshes::RoundedBox({1.02f, 2.22f, 0.05f}, 0.02f), Paint(kMint, 0.35f), {0, 1.11f, 0});
  // Daylight through the glass.
  Part(g, "Glass", Meshes::RoundedBox({0.66f, 1.0f, 0.02f}, 0.008f), Glow(Rgb(236, 246, 255), Rgb(170, 190, 205)), {0, 1.45f, -0.022f});
  for (float x : {-0.34f, 0.34f}) Part(g, "GlassFrame", Meshes::RoundedBox({0.035f, 1.06f, 0.03f}, 0.01f), frame, {x, 1.45f, -0.03f});
  for (float y : {0.95f, 1.96f}) Part(g, "GlassFrame", Meshes::RoundedBox({0.72f, 0.035f, 0.03f}, 0.01f), frame, {0, y, -0.03f});
  // Its front ends at -0.044, 1 mm behind the surrounding frame, so the crossing bars have no
  // faces in the same plane and do not flicker.
  Part(g, "Muntin", Meshes::RoundedBox({0.02f, 1.0f, 0.024f}, 0.006f), frame, {0, 1.45f, -0.032f});
  Part(g, "Handle", Meshes::Capsule(0.017f, 0.2f, 12), Gold(), {0.38f, 1.02f, -0.05f});
  Part(g, "LowerPanel", Meshes::RoundedBox({0.66f, 0.6f, 0.012f}, 0.006f), Paint(Rgb(190, 236, 218), 0.35f), {0, 0.5f, -0.028f});
  // A little heart sign hanging on the glass, and a mat.
  Part(g, "SignString", eng::MeshBuilder::Cylinder(0.003f, 0.12f, 6), Gold(), {0, 1.83f, -0.045f});
  Part(g, "Sign", Meshes::RoundedBox({0.3f, 0.14f, 0.016f}, 0.007f), Paint(kRose, 0.4f), {0, 1.7f, -0.05f});
  Part(g, "SignHeart", Meshes::Tube(Meshes::HeartOutline(0.08f), 0.005f, true, 6), Paint(kWhite, 0.3f), {0, 1.675f, -0.062f});
  Part(g, "Mat", Meshes::RoundedBox({0.9f, 0.016f, 0.5f}, 0.007f), Paint(Rgb(246, 170, 150), 0.05f), {0, 0.008f, -0.4f});
  return g;
}

GameObject* SalonProps::Window(GameObject* parent, glm::vec3 at, float yaw) {
  auto* g = Group(parent, "Window", at, yaw);
  auto frame = Paint(kWhite, 0.4f);
  // The glass size drives the frame, sill, curtains and valance. The origin is the middle of the
  // glass's lower edge, not its centre.
  const float w = 1.0f, h = 1.25f;
  Part(g, "Sky", Meshes::RoundedBox({w, h, 0.02f}, 0.005f), Glow(Rgb(214, 236, 255), Rgb(150, 182, 210)), {0, h * 0.5f, 0.0f});
  // Three uprights and the three crossbars below divide the glass into four panes. The extra 0.06
  // is one bar's width, so the outer bars fill the corners.
  for (float x : {-w * 0.5f, 0.0f, w * 0.5f}) Part(g, "Frame", Meshes::RoundedBox({0.06f, h + 0.06f, 0.06f}, 0.015f), frame, {x, h * 0.5f, -0.02f});
  for (float y : {0.0f, h * 0.5f, h}) Part(g, "Frame", Meshes::RoundedBox({w + 0.06f, 0.06f, 0.06f}, 0.015f), frame, {0, y, -0.02f});
  // Its upper face is at -0.005, the height at which the little plant is placed further down.
  Part(g, "Sill", Meshes::RoundedBox({w + 0.24f, 0.05f, 0.16f}, 0.015f), frame, {0, -0.03f, -0.07f});
  // Curtains: soft folds gathered at both sides under a valance.
  auto fold = Meshes::Capsule(0.05f, h + 0.5f, 12);
  auto cloth = Paint(kBlush, 0.15f);
  for (float side : {-1.0f, 1.0f}) {
    for (int i = 0; i < 4; ++i) {
      // Folds start just outside the glass and step inwards: 0.58, 0.505, 0.43 and 0.355, mirrored
      // by the side. The spacing is less than a fold's 0.1 width, so they overlap, and the
      // alternating depth makes them read as cloth. The tie-back at 0.47 is about the middle of
      // the bunch.
      float x = side * (w * 0.5f + 0.08f - i * 0.075f);
      Part(g, "Curtain", fold, cloth, {x, h * 0.5f + 0.05f, -0.09f - 0.02f * (i % 2)});
    }
    Part(g, "TieBack", Meshes::Torus(0.13f, 0.012f, 24, 6), Gold(), {side * (w * 0.5f - 0.03f), h * 0.42f, -0.1f}, {},
         {0.9f, 1.0f, 0.7f});
  }
  Part(g, "Valance", Meshes::Capsule(0.07f, w + 0.5f, 16), Paint(kRose, 0.2f), {0, h + 0.2f, -0.1f}, {0, 0, 90});
  // A tiny plant on the sill.
  PottedPlant(g, {0.3f, -0.005f, -0.08f}, 0.25f, kSky, 5);
  return g;
}

GameObject* SalonProps::NailPoster(GameObject* parent, glm::vec3 at, float yaw, Color back, Color nail) {
  // The origin is the centre of the frame, so `at` is the middle of the picture on the wall.
  auto* g = Group(parent, "NailPoster", at, yaw);
  Part(g, "Frame", Meshes::RoundedBox({0.5f, 0.66f, 0.03f}, 0.012f), Gold(), {0, 0, -0.015f});
  Part(g, "Print", Meshes::RoundedBox({0.43f, 0.59f, 0.01f}, 0.004f), Paint(back, 0.15f), {0, 0, -0.032f});
  NailShapeParams shape;
  shape.width = 0.15f;
  shape.length = 0.27f;
  shape.thickness = 0.01f;
  shape.arch = 0.02f;
  Part(g, "Nail", NailPlateBuilder::Build(shape), Paint(nail, 0.9f), {0, -0.14f, -0.04f});
  auto dot = Paint(kWhite, 0.5f);
  for (int i = 0; i < 3; ++i) {
    // The dots shrink from 0.012 to 0.006 as they step sideways and down, like a fading highlight.
    // More than four would bring the radius to zero or below.
    Part(g, "Shine", eng::MeshBuilder::Sphere(0.012f - i * 0.003f, 10, 6), dot, {0.12f - i * 0.04f, 0.2f - i * 0.03f, -0.04f});
  }
  return g;
}

GameObject* SalonProps::WallClock(GameObject* parent, glm::vec3 at, float yaw) {
  auto* g = Group(parent, "WallClock", at, yaw);
  // Cylinders and rings are built lying flat, so the quarter turn about x stands them up against
  // the wall.
  Part(g, "Face", eng::MeshBuilder::Cylinder(0.17f, 0.03f, 40), Paint(kWhite, 0.5f), {0, 0, -0.015f}, {90, 0, 0});
  Part(g, "Rim", Meshes::Torus(0.17f, 0.018f, 40, 8), Paint(kRose, 0.5f), {0, 0, -0.03f}, {90, 0, 0});
  auto ink = Paint(Rgb(90, 76, 96), 0.4f);
  for (int i = 0; i < 12; ++i) {
    // The angle is measured from the top, hence sine for x and cosine for y: tick 0 is at twelve.
    // Numbers divisible by 3 are the larger gold quarter marks.
    float a = i * kTau / 12.0f;
    Part(g, "Tick", eng::MeshBuilder::Sphere(i % 3 ? 0.006f : 0.01f, 8, 4), i % 3 ? ink : Gold(),
         {std::sin(a) * 0.135f, std::cos(a) * 0.135f, -0.032f});
  }
  // The hands turn about their own centres, so each offset is chosen to bring the inner end under
  // the pin. Here half the length at 40 degrees is about (0.026, 0.031), close to the offset
  // (0.02, 0.03). A new angle or length needs a new offset.
  Part(g, "HourHand", Meshes::RoundedBox({0.014f, 0.08f, 0.006f}, 0.003f), ink, {0.02f, 0.03f, -0.035f}, {0, 0, -40});
  Part(g, "MinuteHand", Meshes::RoundedBox({0.01f, 0.12f, 0.006f}, 0.003f), ink, {-0.035f, 0.04f, -0.038f}, {0, 0, 40});
  Part(g, "Pin", eng::MeshBuilder::Sphere(0.012f, 10, 6), Gold(), {0, 0, -0.04f});
  return g;
}

GameObject* SalonProps::Rug(GameObject* parent, glm::vec3 at, glm::vec2 size, Color inner, Color border) {
  auto* g = Group(parent, "Rug", at);
  // A disc one unit across, so the scale is the rug's size in metres and unequal sides give an
  // oval.
  auto disc = eng::MeshBuilder::Cylinder(0.5f, 0.01f, 48);
  Part(g, "Border", disc, Paint(border, 0.05f), {0, 0.005f, 0}, {}, {size.x, 1.0f, size.y});
  // Being 0.16 smaller across leaves a border 0.08 wide all round, so both sides of the rug must
  // exceed 0.16. It lies 3 mm higher to keep the two discs from flickering.
  Part(g, "Inner", disc, Paint(inner, 0.05f), {0, 0.008f, 0}, {}, {size.x - 0.16f, 1.0f, size.y - 0.16f});
  return g;
}

GameObject* SalonProps::Wainscot(GameObject* parent, glm::vec3 at, float yaw, float length) {
  auto* g = Group(parent, "Wainscot", at, yaw);
  auto paint = Paint(kCream, 0.3f);
  Part(g, "Board", eng::MeshBuilder::Box({length, 0.95f, 0.03f}), paint, {0, 0.475f, -0.015f});
  Part(g, "Rail", Meshes::RoundedBox({length, 0.045f, 0.055f}, 0.015f), Paint(kWhite, 0.4f), {0, 0.96f, -0.03f});
  Part(g, "Skirting", Meshes::RoundedBox({length, 0.13f, 0.05f}, 0.01f), Paint(kWhite, 0.4f), {0, 0.065f, -0.025f});
  // Raised panels every 0.6 m.
  const int panels = std::max(1, static_cast<int>(length / 0.6f));
  // Whole panels share the length evenly, so the pitch is only roughly 0.6. A length of 2 gives 3
  // panels at a pitch of 0.667, centred at -0.667, 0 and 0.667. Shorter walls still get one panel,
  // and the gap of 0.14 means the length must be greater than that.
  const float step = length / panels;
  auto panel = Paint(Rgb(255, 252, 246), 0.35f);
  for (int i = 0; i < panels; ++i) {
    Part(g, "Panel", Meshes::RoundedBox({step - 0.14f, 0.6f, 0.014f}, 0.007f), panel,
         {-length * 0.5f + step * (i + 0.5f), 0.52f, -0.035f});
  }
  return g;
}

// ---------------------------------------------------------------------------------------------
// Upgrades

GameObject* SalonProps::PottedPlant(GameObject* parent, glm::vec3 at, float height, Color pot, unsigned seed) {
  auto* g = Group(parent, "PottedPlant", at);
  // Scales the pot, stem thickness and leaf size together. A plant 0.25 high gives s = 0.208, so
  // its pot is about 0.07 high and 0.04 in radius.
  const float s = height / 1.2f;  // the 1.2 m plant is the reference
  const float potH = 0.34f * s, potR = 0.2f * s;
  Part(g, "Pot", Meshes::Lathe({{0, 0}, {potR * 0.7f, 0}, {potR * 0.7f, 0}, {potR * 0.95f, potH * 0.85f}, {potR, potH * 0.85f},
                                {potR, potH}, {potR, potH}, {potR * 0.9f, potH}, {potR * 0.9f, potH}, {0, potH}},
                               28),
       Paint(pot, 0.45f), {});
  Part(g, "Soil", eng::MeshBuilder::Cylinder(potR * 0.9f, 0.01f, 24), Paint(Rgb(130, 100, 84), 0.05f), {0, potH - 0.01f, 0});
  auto leafMesh = eng::MeshBuilder::Sphere(0.5f, 16, 10);
  auto stemMat = Paint(kLeafColors[1], 0.15f);
  const int leaves = 11;
  for (int i = 0; i < leaves; ++i) {
    // Runs from 0 to 1 over the leaves. The first ones are upright, long and large, and the last
    // lean out to 58 degrees on shorter stems, which fills the plant from the middle outwards.
    const float t = static_cast<float>(i) / (leaves - 1);
    // Turning by the golden angle of about 137.5 degrees keeps successive leaves from lining up.
    // The seed turns the whole arrangement and shifts the greens, so the same seed gives the same
    // plant again.
    const float yaw = i * 137.5f + seed * 29.0f;
    const float tilt = 12.0f + 46.0f * t;
    const float stem = (height - potH) * (0.95f - 0.4f * t);
    // The pivot sits just below the pot's rim, so tilting this group swings stem and blade as one
    // piece.
    auto* leaf = Group(g, "Leaf", {0, potH - 0.02f, 0});
    leaf->transform().SetLocalEulerAngles({tilt, yaw, 0});
    Part(leaf, "Stem", eng::MeshBuilder::Cylinder(0.008f * s + 0.002f, stem, 6), stemMat, {0, stem * 0.5f, 0});
    const float len = (0.3f - 0.08f * t) * s, wid = (0.17f - 0.03f * t) * s;
    Part(leaf, "Blade", leafMesh, Paint(kLeafColors[(i + seed) % 3], 0.35f), {0, stem + len * 0.35f, 0}, {8, 0, 0},
         {wid, len, 0.025f * s});
  }
  return g;
}

GameObject* SalonProps::HangingPlant(GameObject* parent, glm::vec3 at, unsigned seed) {
  // The origin is the underside of the pot, not the hook. The ropes meet 0.75 above it, so place
  // the plant that far below its hanging point.
  auto* g = Group(parent, "HangingPlant", at);
  auto rope = Paint(kCream, 0.1f);
  for (int i = 0; i < 3; ++i) {
    float a = i * kTau / 3.0f;
    glm::vec3 low(std::cos(a) * 0.12f, 0.12f, std::sin(a) * 0.12f), high(0, 0.75f, 0);
    Part(g, "Rope", Meshes::Tube({low, high}, 0.004f, false, 6), rope, {});
  }
  Part(g, "Pot", Meshes::Lathe({{0, 0}, {0.09f, 0.0f}, {0.14f, 0.1f}, {0.14f, 0.13f}, {0, 0.13f}}, 24), Paint(kPeach, 0.4f), {});
  auto leafMesh = eng::MeshBuilder::Sphere(0.5f, 12, 8);
  for (int strand = 0; strand < 6; ++strand) {
    float a = strand * kTau / 6.0f + seed;
    // Strand lengths cycle through 0.35, 0.45 and 0.55, and the seed chooses where the cycle
    // begins. It also turns the strands, there counted in radians.
    float length = 0.35f + 0.1f * ((strand + seed) % 3);
    for (int k = 0; k < 8; ++k) {
      float f = k / 7.0f;
      // Dividing by 7 puts the first of eight leaves at the pot's edge and the last at the very
      // end of the strand. A strand of 0.35 drops from 0.11 to -0.24 while drifting out by 0.02.
      glm::vec3 p(std::cos(a) * (0.13f + 0.02f * f), 0.11f - length * f, std::sin(a) * (0.13f + 0.02f * f));
      // The factor 57.3 turns the strand's angle from radians into the degrees that the transform
      // expects. Alternating the tilt by 30 degrees keeps the leaves from forming a flat ribbon.
      Part(g, "Leaf", leafMesh, Paint(kLeafColors[(k + strand) % 3], 0.35f), p, {30.0f * (k % 2 ? 1 : -1), a * 57.3f, 0},
           {0.07f, 0.045f, 0.02f});
    }
  }
  return g;
}

GameObject* SalonProps::PolishShelves(GameObject* parent, glm::vec3 at, float yaw) {
  auto* g = Group(parent, "PolishShelves", at, yaw);
  auto board = Paint(kWhite, 0.45f);
  for (int level = 0; level < 2; ++level) {
    const float y = level * 0.38f;
    Part(g, "Board", Meshes::RoundedBox({1.2f, 0.035f, 0.19f}, 0.012f), board, {0, y, -0.095f});
    for (float x : {-0.45f, 0.45f}) Part(g, "Bracket", Meshes::RoundedBox({0.025f, 0.12f, 0.1f}, 0.008f), Gold(), {x, y - 0.07f, -0.05f});
    for (int i = 0; i < 11; ++i) {
      // The upper row starts five colours further on, so a bottle does not match the one below it.
      // With eleven bottles and ten colours the last repeats the first of its row.
      const Color c = kPolishColors[(i + level * 5) % 10];
      PolishBottle(g, {-0.5f + i * 0.1f, y + 0.0175f, -0.1f + 0.02f * ((i + level) % 2)}, c, 1.25f);
    }
  }
  // A little heart plaque between the shelves.
  return g;
}

GameObject* SalonProps::PendantLamp(GameObject* parent, glm::vec3 at, float cord, Color shade) {
  // The origin is the ceiling point and everything hangs below it. The shade is lowered by its own
  // height of 0.185, so its top meets the end of the cord, and the bulb reaches 0.02 below the rim
  // where it can be seen.
  auto* g = Group(parent, "PendantLamp", at);
  Part(g, "Cord", eng::MeshBuilder::Cylinder(0.006f, cord, 6), Paint(kCream, 0.2f), {0, -cord * 0.5f, 0});
  Part(g, "Cap", Meshes::Lathe({{0, -0.02f}, {0.035f, -0.02f}, {0.035f, 0.02f}, {0, 0.02f}}, 16), Gold(), {0, -cord, 0});
  Part(g, "Shade", Shade({{0.2f, 0}, {0.195f, 0.04f}, {0.16f, 0.11f}, {0.1f, 0.16f}, {0.04f, 0.18f}, {0, 0.185f}}, 0.008f),
       Paint(shade, 0.55f), {0, -cord - 0.185f, 0});
  Part(g, "Bulb", eng::MeshBuilder::Sphere(0.055f, 16, 10), Glow(Rgb(255, 248, 230), Rgb(255, 236, 200)), {0, -cord - 0.15f, 0});
  return g;
}

GameObject* SalonProps::FloorLamp(GameObject* parent, glm::vec3 at) {
  auto* g = Group(parent, "FloorLamp", at);
  Part(g, "Base", Meshes::Lathe({{0, 0}, {0.16f, 0}, {0.16f, 0}, {0.15f, 0.025f}, {0.04f, 0.04f}, {0, 0.04f}}, 32), Gold(), {});
  // Reaches from 0.035, inside the base, to 1.485, inside the shade, which begins at 1.38. Its
  // ends are hidden at both places.
  Part(g, "Pole", eng::MeshBuilder::Cylinder(0.014f, 1.45f, 10), Gold(), {0, 0.76f, 0});
  Part(g, "Shade", Shade({{0.24f, 0}, {0.24f, 0}, {0.16f, 0.3f}, {0.16f, 0.3f}, {0, 0.3f}}, 0.01f),
       Glow(Rgb(255, 244, 226), Rgb(120, 100, 80)), {0, 1.38f, 0});
  Part(g, "Bulb", eng::MeshBuilder::Sphere(0.05f, 14, 8), Glow(Rgb(255, 248, 230), Rgb(255, 236, 200)), {0, 1.45f, 0});
  return g;
}

GameObject* SalonProps::VanityMirror(GameObject* parent, glm::vec3 at, float yaw) {
  auto* g = Group(parent, "VanityMirror", at, yaw);
  // Console.
  Part(g, "ConsoleTop", Meshes::RoundedBox({0.92f, 0.04f, 0.36f}, 0.015f), Paint(kWhite, 0.5f), {0, 0.8f, -0.18f});
  Part(g, "Drawer", Meshes::RoundedBox({0.86f, 0.12f, 0.32f}, 0.02f), Paint(kLavender, 0.35f), {0, 0.72f, -0.17f});
  Part(g, "Knob", eng::MeshBuilder::Sphere(0.013f, 10, 6), Gold(), {0, 0.72f, -0.335f});
  for (float x : {-0.4f, 0.4f}) {
    // The legs are 0.66 long because the drawer box's underside is at 0.72 - 0.06.
    for (float z : {-0.3f, -0.05f}) Part(g, "Leg", Leg(0.66f, 0.01f, 0.018f), Gold(), {x, 0, z});
  }
  // The arched glass: a rectangle with a half disc on top, framed in gold with bulbs.
  const float w = 0.72f, h = 1.0f, base = 0.95f, r = w * 0.5f;
  auto glass = Paint(Rgb(214, 226, 246), 0.97f, 0.55f);
  Part(g, "Glass", eng::MeshBuilder::Box({w, h, 0.02f}), glass, {0, base + h * 0.5f, -0.03f});
  // A full disc whose lower half overlaps the rectangle. Its front is 2 mm further back than the
  // rectangle's, so the overlap stays hidden and only the arch shows.
  Part(g, "GlassTop", eng::MeshBuilder::Cylinder(r, 0.02f, 48), glass, {0, base + h, -0.028f}, {90, 0, 0});
  std::vector<glm::vec3> outline;
  outline.push_back({-r, base, 0});
  for (int i = 0; i <= 24; ++i) {
    // Goes from half a turn down to zero, left to right over the top. Step 12 is the crown at 0.95
    // + 1.0 + 0.36 = 2.31. The two base corners are added before and after, and the closed tube
    // draws the bottom edge between them.
    float a = kTau * 0.5f - i * kTau * 0.5f / 24.0f;
    outline.push_back({r * std::cos(a), base + h + r * std::sin(a), 0});
  }
  outline.push_back({r, base, 0});
  Part(g, "Frame", Meshes::Tube(outline, 0.028f, true, 10), Gold(), {0, 0, -0.045f});
  auto bulb = Glow(Rgb(255, 248, 230), Rgb(255, 226, 180));
  // Skips the base corners and takes points 1, 4 and so on up to 25, which puts nine bulbs on the
  // arch including both its ends. With a segment count that is not a multiple of 3, the right end
  // would lose its bulb.
  for (std::size_t i = 1; i + 1 < outline.size(); i += 3) {
    Part(g, "Bulb", eng::MeshBuilder::Sphere(0.026f, 12, 8), bulb, outline[i] + glm::vec3(0, 0, -0.07f));
  }
  for (float y : {base + 0.2f, base + 0.5f, base + 0.8f}) {
    for (float x : {-r, r}) Part(g, "Bulb", eng::MeshBuilder::Sphere(0.026f, 12, 8), bulb, {x, y, -0.07f});
  }
  // Things on the console.
  PolishBottle(g, {-0.3f, 0.82f, -0.2f}, kPolishColors[1], 1.3f);
  PolishBottle(g, {-0.22f, 0.82f, -0.16f}, kPolishColors[6], 1.3f);
  BudVase(g, {0.3f, 0.82f, -0.18f}, kWhite, kLavender);
  Part(g, "Box", Meshes::RoundedBox({0.14f, 0.07f, 0.1f}, 0.015f), Paint(kMint, 0.5f), {0.05f, 0.855f, -0.2f});
  return g;
}

GameObject* SalonProps::Sofa(GameObject* parent, glm::vec3 at, float yaw, Color color) {
  auto* g = Group(parent, "Sofa", at, yaw);
  auto cloth = Paint(color, 0.2f);
  Part(g, "Base", Meshes::RoundedBox({1.7f, 0.26f, 0.8f}, 0.06f), cloth, {0, 0.24f, 0});
  for (float x : {-0.38f, 0.38f}) Part(g, "Cushion", Meshes::RoundedBox({0.75f, 0.15f, 0.66f}, 0.06f), cloth, {x, 0.43f, -0.05f});
  Part(g, "Back", Meshes::RoundedBox({1.7f, 0.52f, 0.22f}, 0.1f), cloth, {0, 0.62f, 0.29f}, {6, 0, 0});
  for (float x : {-0.84f, 0.84f}) Part(g, "Arm", Meshes::RoundedBox({0.2f, 0.52f, 0.8f}, 0.1f), cloth, {x, 0.38f, 0});
  // The base's underside is at 0.24 - 0.13 = 0.11, so the legs just reach it. The seat cushions
  // above sink 1.5 cm into the base, which hides the joint.
  auto leg = Leg(0.11f, 0.012f, 0.02f);
  for (float x : {-0.75f, 0.75f}) {
    for (float z : {-0.32f, 0.32f}) Part(g, "Leg", leg, Gold(), {x, 0, z});
  }
  Part(g, "Pillow", Meshes::RoundedBox({0.36f, 0.34f, 0.12f}, 0.06f), Paint(kMint, 0.2f), {-0.52f, 0.66f, 0.13f}, {12, 10, 8});
  Part(g, "Pillow", Meshes::RoundedBox({0.34f, 0.32f, 0.12f}, 0.06f), Paint(kButter, 0.2f), {0.5f, 0.65f, 0.13f}, {12, -12, -6});
  return g;
}

GameObject* SalonProps::NeonSign(GameObject* parent, glm::vec3 at, float yaw) {
  // Centred on `at`. The clear board's front is at z = -0.025 and the tubes are centred at -0.045,
  // so even the thickest one, 0.016 in radius, floats clear of it.
  auto* g = Group(parent, "NeonSign", at, yaw);
  Part(g, "Board", Meshes::RoundedBox({0.9f, 0.72f, 0.02f}, 0.01f), Glass(Color(1.0f, 1.0f, 1.0f, 0.25f)), {0, 0, -0.015f});
  for (float x : {-0.4f, 0.4f}) {
    for (float y : {-0.31f, 0.31f}) Part(g, "Stud", eng::MeshBuilder::Sphere(0.012f, 8, 6), Gold(), {x, y, -0.03f});
  }
  Part(g, "Heart", Meshes::Tube(Meshes::HeartOutline(0.52f), 0.016f, true, 10), Glow(Rgb(255, 150, 190), Rgb(250, 80, 150)),
       {0, -0.3f, -0.045f});
  auto star = Glow(Rgb(255, 240, 180), Rgb(240, 200, 90));
  Part(g, "Star", Meshes::Tube(StarOutline(0.07f), 0.008f, true, 8), star, {0.33f, 0.22f, -0.045f});
  Part(g, "Star", Meshes::Tube(StarOutline(0.045f), 0.007f, true, 8), star, {-0.34f, 0.18f, -0.045f});
  Part(g, "Star", Meshes::Tube(StarOutline(0.035f), 0.006f, true, 8), star, {0.36f, -0.2f, -0.045f});
  return g;
}

GameObject* SalonProps::UpgradeSparkle(GameObject* parent, glm::vec3 at, float radius) {
  auto* obj = parent->CreateChild("UpgradeSparkle");
  obj->transform().localPosition = at;
  auto* ps = obj->AddComponent<eng::ParticleSystem>();
  // Stays silent until the caller plays the particle system on the returned object, then runs
  // once. With a rate of zero, particles come only from the two bursts, the second following a
  // quarter of a second later.
  ps->playOnAwake = false;
  ps->looping = false;
  ps->duration = 1.5f;
  ps->rateOverTime = 0.0f;
  ps->bursts = {{0.0f, 36, 1, 0.1f}, {0.25f, 18, 1, 0.1f}};
  ps->shape = eng::ParticleSystem::Shape::Sphere;
  ps->shapeRadius = radius;
  ps->startSpeed = {0.2f, 0.8f};
  ps->startLifetime = {0.6f, 1.3f};
  ps->startSize = {0.06f, 0.14f};
  ps->startRotation = {0.0f, 45.0f};
  ps->startColor = Rgb(255, 255, 255, 240);
  ps->startColorMax = Rgb(255, 222, 150, 240);
  ps->randomBetweenColors = true;
  // Negative gravity lets the sparkles drift upwards while the drag slows them.
  ps->gravityModifier = -0.02f;
  ps->endSizeFactor = 0.2f;
  ps->drag = 0.8f;
  ps->additive = true;
  ps->texture = SalonTextures::Sparkle();
  return obj;
}

GameObject* SalonProps::Confetti(GameObject* parent, glm::vec3 at, float radius) {
  auto* obj = parent->CreateChild("Confetti");
  obj->transform().localPosition = at;
  auto* ps = obj->AddComponent<eng::ParticleSystem>();
  // Starts by itself and loops, unlike the upgrade sparkle, so the caller has to stop or remove
  // it. At 24 a second and a mean life of 2.1 seconds, about 50 pieces are in the air besides the
  // opening burst.
  ps->playOnAwake = true;
  ps->looping = true;
  ps->duration = 3.0f;
  ps->rateOverTime = 24.0f;
  ps->bursts = {{0.0f, 30, 1, 0.1f}};
  ps->shape = eng::ParticleSystem::Shape::Sphere;
  ps->shapeRadius = radius;
  ps->startSpeed = {0.02f, 0.08f};
  ps->startLifetime = {1.6f, 2.6f};
  // Piece size follows the radius, so a small cloud gets small pieces: radius 1 gives 0.05 to
  // 0.09. Speed and gravity do not follow it and may need tuning for a very different radius.
  ps->startSize = {radius * 0.05f, radius * 0.09f};
  ps->startRotation = {0.0f, 360.0f};
  ps->startColor = Rgb(255, 150, 190, 255);
  ps->startColorMax = Rgb(170, 230, 255, 255);
  ps->randomBetweenColors = true;
  ps->gravityModifier = 0.012f;
  ps->endSizeFactor = 0.8f;
  ps->texture = SalonTextures::Sparkle();
  // Ordinary blending keeps the pink and blue of the pieces, which additive light would wash out
  // over the pale room.
  ps->additive = false;
  return obj;
}
