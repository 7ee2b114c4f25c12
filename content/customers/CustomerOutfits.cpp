/*
 * Gives a customer her interchangeable tops, skirts and hair, plus the VIP glitter. Each builder
 * hangs one hidden child per style under the joint it is given and returns them in the order of
 * the style names, so an index picks both name and object. A garment is assembled from lathed
 * shells, rings and scaled spheres that share a cloth material, with a separate trim material for
 * the accents. StripDress has to run before the builders, since it removes parts by name and the
 * new garments reuse names such as Bodice, Hem and Bow.
 */
#include "content/customers/CustomerOutfits.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <string>

#include "content/customers/CustomerBuilder.h"
#include "content/customers/CustomerHead.h"
#include "content/customers/CustomerLook.h"
#include "content/customers/CustomerMeshes.h"
#include "content/customers/CustomerPalette.h"
#include "content/customers/CustomerTemplates.h"
#include "content/salon/SalonProps.h"
#include "content/salon/SalonStageMeshes.h"
#include "content/salon/SalonTextures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ParticleSystem.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::mathf::Rgb;
using Props = SalonProps;
using Meshes = SalonStageMeshes;

// Made on the first call and shared by sleeves, buttons, bows and feather puffs. Parts differ only
// in their scale, so editing this mesh would change all of them.
std::shared_ptr<eng::Mesh> UnitSphere() {
  static std::shared_ptr<eng::Mesh> sphere = eng::MeshBuilder::Sphere(0.5f, 24, 16);
  return sphere;
}

// The fabric of one style. Everyday cloth is a pale texture (or plain white) that the colour
// tints; VIP satin carries its own jewel colour.
std::shared_ptr<eng::Material> Cloth(Color color, bool vip, std::shared_ptr<eng::Texture> texture = nullptr,
                                     glm::vec2 tiling = {1.0f, 1.0f}) {
  auto m = vip ? Props::Paint(color, 0.66f, 0.14f) : Props::Paint(color, 0.26f);
  m->name = "Cloth";
  // Without a texture the tiling is ignored and the cloth stays plain.
  if (texture) {
    m->SetMainTexture(std::move(texture));
    m->SetTextureScale("_MainTex", tiling);
  }
  return m;
}

// Kept apart from the cloth so that recolouring a garment's cloth leaves its collar, buttons or
// hem alone.
std::shared_ptr<eng::Material> TrimMaterial(bool vip) {
  return vip ? Props::Paint(Rgb(246, 206, 120), 0.85f, 0.9f) : Props::Paint(Rgb(255, 248, 240), 0.35f);
}

// Hidden before any part is added, since the styles of one joint occupy the same space and would
// show through each other until one is chosen.
GameObject* Style(GameObject* joint, const char* name) {
  auto* g = joint->CreateChild(name);
  g->SetActive(false);
  return g;
}

// Round puffs over the shoulders, centred on the arm joints so a swinging arm stays inside.
void Shoulders(GameObject* top, const std::shared_ptr<eng::Material>& cloth, glm::vec3 size) {
  for (float side : {-1.0f, 1.0f}) {
    Props::Part(top, side < 0 ? "SleeveL" : "SleeveR", UnitSphere(), cloth, {side * 0.148f, 0.082f, 0.0f}, {}, size);
  }
}

// The bodice round the chest joint, from the waist (y -0.14) up to the neckline.
std::shared_ptr<eng::Mesh> Bodice(float waist, float bust) {
  // The outline starts and ends on the axis, which closes the shell at the waist and under the
  // neck. `bust` is the widest radius, reached at y 0.09. The shell is round; callers flatten it
  // front to back through the part's z scale.
  return Meshes::Lathe({{0.0f, -0.14f}, {waist, -0.14f}, {waist + 0.006f, -0.06f}, {bust - 0.01f, 0.03f},
                        {bust, 0.09f}, {bust - 0.006f, 0.13f}, {0.1f, 0.16f}, {0.06f, 0.172f}, {0.0f, 0.176f}},
                       36);
}

// `depth` squashes the ring along z so it follows a flattened garment; keep it near the z scale of
// the shell it circles, or the ring sinks in at the front or stands off.
GameObject* Ring(GameObject* parent, const char* name, float radius, float tube, std::shared_ptr<eng::Material> m,
                 glm::vec3 at, float depth) {
  auto* ring = Props::Part(parent, name, Meshes::Torus(radius, tube, 36, 8), std::move(m), at);
  ring->transform().localScale = {1.0f, 1.0f, depth};
  return ring;
}

void BuildBlouse(GameObject* top, bool vip) {
  auto cloth = Cloth(vip ? Rgb(214, 36, 96) : Rgb(250, 148, 180), vip);
  auto trim = TrimMaterial(vip);
  Props::Part(top, "Bodice", Bodice(0.098f, 0.134f), cloth, {}, {}, {1.0f, 1.0f, 0.72f});
  Ring(top, "Collar", 0.058f, 0.008f, trim, {0.0f, 0.158f, 0.012f}, 0.8f);
  Shoulders(top, cloth, {0.112f, 0.11f, 0.1f});
  // Three little buttons down the front.
  for (int i = 0; i < 3; ++i) {
    // The top button at z 0.098 sits just in front of the cloth: the bust radius 0.134 times the
    // bodice's z scale 0.72 is about 0.096. Lower buttons step back as the body narrows.
    Props::Part(top, "Button", UnitSphere(), trim, {0.0f, 0.1f - 0.065f * i, 0.098f - 0.004f * i}, {}, glm::vec3(0.016f));
  }
}

void BuildTee(GameObject* top, bool vip) {
  auto cloth = Cloth(vip ? Rgb(120, 52, 190) : Rgb(150, 198, 246), vip);
  auto trim = TrimMaterial(vip);
  Props::Part(top, "Bodice", Bodice(0.104f, 0.132f), cloth, {}, {}, {1.0f, 1.0f, 0.74f});
  Ring(top, "NeckBand", 0.056f, 0.007f, trim, {0.0f, 0.16f, 0.01f}, 0.82f);
  Shoulders(top, cloth, {0.1f, 0.092f, 0.094f});
  // A heart on the chest.
  Props::Part(top, "Heart", Meshes::Tube(Meshes::HeartOutline(0.06f, 40), 0.006f, true, 8), trim,
              {0.045f, 0.055f, 0.097f}, {-8.0f, 14.0f, 0.0f});
}

void BuildSweater(GameObject* top, bool vip) {
  // Knit ribs run up and down.
  auto knit = vip ? nullptr : SalonTextures::Stripes(Rgb(255, 255, 255), Rgb(226, 226, 226));
  // A VIP sweater has no knit texture, so its tiling goes unused and the satin stays smooth.
  auto cloth = Cloth(vip ? Rgb(250, 204, 104) : Rgb(146, 218, 188), vip, knit, {14.0f, 1.0f});
  Props::Part(top, "Bodice", Bodice(0.106f, 0.14f), cloth, {}, {}, {1.0f, 1.0f, 0.76f});
  // A soft roll collar round the neck.
  Ring(top, "RollNeck", 0.05f, 0.02f, cloth, {0.0f, 0.18f, 0.0f}, 0.9f);
  Shoulders(top, cloth, {0.12f, 0.118f, 0.108f});
  // Spans y -0.142 to -0.114 and so wraps the bodice's lower edge at -0.14.
  Ring(top, "Hem", 0.104f, 0.014f, cloth, {0.0f, -0.128f, 0.0f}, 0.74f);
}

// Skirts hang from the waist (the Skirt joint) down; their outline runs from the hem up.
void BuildALine(GameObject* bottom, bool vip) {
  auto cloth = Cloth(vip ? Rgb(250, 204, 104) : Rgb(196, 170, 240), vip);
  auto trim = TrimMaterial(vip);
  // Heights are relative to the part, which hangs 0.15 below the joint: the top at 0.17 ends up at
  // 0.02 and the lowest point at -0.502. The outline begins off the axis, so it draws no floor
  // under the skirt, but it closes at the waist.
  const std::vector<glm::vec2> bell = {{0.2f, -0.352f},  {0.25f, -0.348f}, {0.264f, -0.335f}, {0.262f, -0.31f},
                                       {0.235f, -0.22f}, {0.19f, -0.1f},   {0.14f, 0.02f},    {0.104f, 0.1f},
                                       {0.094f, 0.17f},  {0.0f, 0.17f}};
  Props::Part(bottom, "Skirt", Meshes::Lathe(bell, 40), cloth, {0.0f, -0.15f, 0.0f}, {}, {1.0f, 1.0f, 0.82f});
  // Placed from the joint, not from the skirt part: -0.488 is -0.338 in the outline, close to its
  // widest point. Moving or reshaping the skirt means moving this ring as well.
  Ring(bottom, "Hem", 0.258f, 0.012f, trim, {0.0f, -0.488f, 0.0f}, 0.82f);
  Ring(bottom, "Waistband", 0.1f, 0.014f, trim, {0.0f, 0.005f, 0.0f}, 0.78f);
  Props::Part(bottom, "Bow", UnitSphere(), trim, {0.0f, 0.005f, 0.078f}, {}, {0.05f, 0.03f, 0.02f});
}

void BuildPleated(GameObject* bottom, bool vip) {
  auto pleats = SalonTextures::Stripes(Rgb(255, 255, 255), Rgb(214, 214, 220));
  // Unlike the sweater, the VIP version keeps its stripes, so the jewel colour is shaded by the
  // pale grey pleats.
  auto cloth = Cloth(vip ? Rgb(214, 36, 96) : Rgb(255, 190, 152), vip, pleats, {30.0f, 1.0f});
  auto trim = TrimMaterial(vip);
  const std::vector<glm::vec2> flare = {{0.24f, -0.3f}, {0.285f, -0.296f}, {0.29f, -0.28f}, {0.24f, -0.16f},
                                        {0.17f, -0.04f}, {0.108f, 0.06f},  {0.1f, 0.17f},   {0.0f, 0.17f}};
  Props::Part(bottom, "Skirt", Meshes::Lathe(flare, 48), cloth, {0.0f, -0.15f, 0.0f}, {}, {1.0f, 1.0f, 0.8f});
  Ring(bottom, "Waistband", 0.104f, 0.018f, cloth, {0.0f, 0.01f, 0.0f}, 0.78f);
  Props::Part(bottom, "Buckle", Meshes::RoundedBox({0.05f, 0.032f, 0.012f}, 0.006f), trim, {0.0f, 0.01f, 0.086f});
}

void BuildBubble(GameObject* bottom, bool vip) {
  auto dots = vip ? SalonTextures::PolkaDots(Rgb(120, 52, 190), Rgb(250, 214, 130))
                  : SalonTextures::PolkaDots(Rgb(232, 232, 232), Rgb(255, 255, 255));
  // The VIP dots already carry purple and gold, so their tint must be white; any other colour
  // would stain both. The everyday dots are pale greys that take the tint.
  auto cloth = Cloth(vip ? Rgb(255, 255, 255) : Rgb(255, 218, 128), vip, dots, {8.0f, 2.5f});
  auto trim = TrimMaterial(vip);
  // Full and round, gathered in again at the hem.
  const std::vector<glm::vec2> bubble = {{0.0f, -0.31f},  {0.2f, -0.31f},  {0.248f, -0.29f}, {0.27f, -0.24f},
                                         {0.262f, -0.16f}, {0.22f, -0.07f}, {0.15f, 0.03f},   {0.108f, 0.1f},
                                         {0.096f, 0.17f},  {0.0f, 0.17f}};
  // This outline starts on the axis as well as ending there, so the bubble is closed underneath,
  // unlike the other two skirts.
  Props::Part(bottom, "Skirt", Meshes::Lathe(bubble, 44), cloth, {0.0f, -0.15f, 0.0f}, {}, {1.0f, 1.0f, 0.82f});
  Ring(bottom, "Hem", 0.205f, 0.014f, trim, {0.0f, -0.452f, 0.0f}, 0.82f);
  Ring(bottom, "Waistband", 0.1f, 0.014f, trim, {0.0f, 0.005f, 0.0f}, 0.78f);
}

// A fluffy feather stole over the shoulders, dipping at the front: the mark of a star.
void BuildBoa(GameObject* top) {
  // The boa has its own two materials, so it keeps its pinks whatever the cloth of the top.
  auto feathers = Props::Paint(Rgb(255, 222, 238), 0.04f);
  feathers->name = "Boa";
  auto tips = Props::Paint(Rgb(255, 246, 250), 0.04f);
  auto* boa = top->CreateChild("Boa");
  // Two loose layers of small puffs, jittered, so it reads as feathers rather than beads.
  constexpr int kPuffs = 44;
  for (int layer = 0; layer < 2; ++layer) {
    for (int i = 0; i < kPuffs; ++i) {
      // The second layer is shifted by half a step, about 4 of the 8.2 degrees between puffs, and
      // so fills the gaps of the first.
      const float a = 6.2831853f * (i + 0.5f * layer) / kPuffs;  // 0 at the front
      // Depends only on the puff's index and layer, so every boa comes out identical, with values
      // between -1 and 1.
      const float jitter = std::sin(i * 12.9898f + layer * 78.233f);
      // Is 1 at the front and 0 at the back. Squaring it below gathers the dip at the front: the
      // stole drops 0.05 there, only 0.0125 at the sides and nothing behind.
      const float front = 0.5f + 0.5f * std::cos(a);
      const float spread = 1.0f + 0.06f * layer;
      const glm::vec3 at(0.155f * spread * std::sin(a), 0.128f - 0.05f * front * front + 0.012f * jitter + 0.01f * layer,
                         0.108f * spread * std::cos(a) - 0.004f);
      const float size = 0.042f + 0.01f * jitter;
      // Multiplying by 57 roughly turns radians into degrees, so each puff's longer z side points
      // outwards from the neck.
      Props::Part(boa, "Puff", UnitSphere(), layer == 0 ? feathers : tips, at, {a * 57.0f, jitter * 90.0f, 0.0f},
                  {size, size * 0.7f, size * 1.2f});
    }
  }
}

}  // namespace

// Walks everything below the customer with a stack instead of recursion. Names must match exactly,
// and the customer object itself is never tested. A null customer is ignored.
void CustomerOutfits::StripDress(GameObject* customer) {
  if (!customer) return;
  static const std::string_view parts[] = {"Bodice", "Collar", "Sleeve", "SleeveTrim", "Waistband",
                                           "Bow",    "SkirtMesh", "Hem", "Hair"};
  std::vector<GameObject*> doomed;
  std::vector<eng::Transform*> open = {&customer->transform()};
  while (!open.empty()) {
    eng::Transform* t = open.back();
    open.pop_back();
    for (eng::Transform* child : t->children()) {
      // A matching object is listed without looking at its children, so nothing beneath it is
      // listed a second time.
      if (std::find(std::begin(parts), std::end(parts), child->gameObject()->name()) != std::end(parts)) {
        doomed.push_back(child->gameObject());
      } else {
        open.push_back(child);
      }
    }
  }
  // Destroyed only after the walk, so no child list changes while it is being read.
  for (GameObject* obj : doomed) eng::Destroy(obj);
}

std::vector<GameObject*> CustomerOutfits::BuildTops(GameObject* chest, bool vip) {
  // Runs parallel to kCustomerTopStyles, whose length drives the loop. A new style name needs its
  // builder at the same position here, otherwise the call reads past this array.
  void (*builders[])(GameObject*, bool) = {BuildBlouse, BuildTee, BuildSweater};
  std::vector<GameObject*> out;
  for (std::size_t i = 0; i < std::size(kCustomerTopStyles); ++i) {
    auto* top = Style(chest, kCustomerTopStyles[i]);
    builders[i](top, vip);
    // Each top gets a boa of its own as a child, so the boa appears and disappears with whichever
    // top is active.
    if (vip) BuildBoa(top);
    out.push_back(top);
  }
  return out;
}

std::vector<GameObject*> CustomerOutfits::BuildBottoms(GameObject* skirt, bool vip) {
  // Must match kCustomerBottomStyles in order and length, as with the tops.
  void (*builders[])(GameObject*, bool) = {BuildALine, BuildPleated, BuildBubble};
  std::vector<GameObject*> out;
  for (std::size_t i = 0; i < std::size(kCustomerBottomStyles); ++i) {
    auto* bottom = Style(skirt, kCustomerBottomStyles[i]);
    builders[i](bottom, vip);
    out.push_back(bottom);
  }
  return out;
}

std::vector<GameObject*> CustomerOutfits::BuildHair(GameObject* skull, bool vip) {
  std::vector<GameObject*> out;
  // The index serves as both the enum value and the position of the name, so kCustomerHairStyles
  // has to follow the order of HairStyle and hold at least kHairStyleCount names.
  for (int i = 0; i < kHairStyleCount; ++i) {
    CustomerLook look;
    look.hairStyle = static_cast<HairStyle>(i);
    look.hairColor = vip ? 3 : 0;  // VIP guests are golden blondes until coloured
    look.dressColor = vip ? 9 : 0;
    look.vip = vip;
    auto* hair = CustomerHead::BuildHair(skull, look, kCustomerHairStyles[i]);
    // Hair does not pass through Style, so it is hidden here once built.
    hair->SetActive(false);
    out.push_back(hair);
  }
  return out;
}

GameObject* CustomerOutfits::BuildVipSparkle(GameObject* customer) {
  auto* obj = customer->CreateChild("VipSparkle");
  obj->transform().localPosition = {0.0f, 1.05f, 0.0f};
  auto* ps = obj->AddComponent<eng::ParticleSystem>();
  ps->playOnAwake = true;
  ps->looping = true;
  ps->duration = 2.0f;
  // With lifetimes of 0.6 to 1.2 seconds this keeps roughly 13 to 26 glints alive at once.
  ps->rateOverTime = 22.0f;
  ps->shape = eng::ParticleSystem::Shape::Sphere;
  ps->shapeRadius = 0.42f;
  ps->startSpeed = {0.02f, 0.1f};
  ps->startLifetime = {0.6f, 1.2f};
  ps->startSize = {0.05f, 0.09f};
  ps->startRotation = {0.0f, 45.0f};
  ps->startColor = Rgb(255, 255, 255, 230);
  ps->startColorMax = Rgb(255, 220, 140, 230);
  ps->randomBetweenColors = true;
  // Slightly negative, so the glints drift upwards instead of falling.
  ps->gravityModifier = -0.01f;
  ps->endSizeFactor = 0.1f;
  ps->additive = true;
  ps->texture = SalonTextures::Sparkle();
  return obj;
}

std::vector<Color> CustomerOutfits::TopColors() {
  std::vector<Color> out;
  // Keeps palette order, so a position in this list is also the dress colour index.
  for (int i = 0; i < CustomerPalette::kDressColors; ++i) out.push_back(CustomerPalette::DressColor(i));
  return out;
}

std::vector<Color> CustomerOutfits::BottomColors() {
  // Skirts look best a touch softer than the tops.
  std::vector<Color> out;
  // Starts three colours further on, so the same position in both lists pairs different colours:
  // top 0 goes with dress colour 3. The palette index wraps round, which keeps the last entries
  // valid.
  for (int i = 0; i < CustomerPalette::kDressColors; ++i) {
    // Moves each channel 15 percent of the way to white, for example from 0.6 to 0.66.
    out.push_back(eng::mathf::Lerp(CustomerPalette::DressColor(i + 3), Color(1.0f), 0.15f));
  }
  return out;
}
