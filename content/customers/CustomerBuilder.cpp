/*
 * Assembles a customer as a tree of empty joints with mesh parts hung beneath them, using
 * dimensions from CustomerBody. BuildCustomer clamps the skin tone, makes one set of materials,
 * then builds from the hips outwards, since each helper needs its parent joint to exist already.
 * The helpers share those materials, so parts with the same finish change together. The standing
 * pose is applied last, once the joints are in place. SetCustomerSkinTone works later on the
 * finished tree, finding the shared skin material by its name.
 */
#include "content/customers/CustomerBuilder.h"

#include <string>
#include <vector>

#include "content/customers/CustomerHead.h"
#include "content/customers/CustomerMeshes.h"
#include "content/customers/CustomerPalette.h"
#include "content/customers/CustomerPose.h"
#include "content/salon/SalonProps.h"
#include "content/salon/SalonStageMeshes.h"
#include "content/salon/SalonTextures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::mathf::Rgb;
using Meshes = CustomerMeshes;
using Props = SalonProps;
using Body = CustomerBody;

// Shared pointers, so parts built from one set refer to the same material objects; recolouring the
// skin relies on this.
struct Materials {
  std::shared_ptr<eng::Material> skin, dress, trim, shoes, gold;
};

// Radius 0.5 makes the sphere one unit across, so a part's scale is its full size in metres:
// {0.05, 0.03, 0.02} gives a bow 5 cm wide. The static mesh is shared between customers, so shape
// it through the part's scale and never edit its vertices.
std::shared_ptr<eng::Mesh> UnitSphere() {
  static std::shared_ptr<eng::Mesh> sphere = eng::MeshBuilder::Sphere(0.5f, 24, 16);
  return sphere;
}

// Sets the position only; turning the joint is left to poses and clips. The name has to agree with
// kCustomerJoints.
GameObject* Joint(GameObject* parent, const char* name, glm::vec3 at) {
  auto* j = parent->CreateChild(name);
  j->transform().localPosition = at;
  return j;
}

std::shared_ptr<eng::Material> DressMaterial(const CustomerLook& look) {
  const Color base = CustomerPalette::DressColor(look.dressColor);
  const Color trim = CustomerPalette::Trim(base);
  // VIP satin: glossier, with a faint metallic sheen.
  auto m = look.vip ? Props::Paint(base, 0.62f, 0.12f) : Props::Paint(base, 0.28f);
  m->name = "Dress";
  switch (look.dressPattern) {
    case DressPattern::Dots:
      // The pattern texture already contains the base colour, so the tint goes to white; keeping
      // the base here would multiply it in twice.
      m->SetMainColor(Color(1.0f));
      m->SetMainTexture(SalonTextures::PolkaDots(base, trim));
      m->SetTextureScale("_MainTex", {7.0f, 3.0f});
      break;
    case DressPattern::Stripes:
      m->SetMainColor(Color(1.0f));
      m->SetMainTexture(SalonTextures::Stripes(base, trim));
      m->SetTextureScale("_MainTex", {9.0f, 1.0f});
      break;
    case DressPattern::Flowers:
      m->SetMainColor(Color(1.0f));
      m->SetMainTexture(SalonTextures::Florals(base, trim, Rgb(255, 226, 140)));
      m->SetTextureScale("_MainTex", {5.0f, 2.2f});
      break;
    // No texture, so the base colour given to Paint stays as the tint.
    case DressPattern::Plain:
      break;
  }
  return m;
}

Materials MakeMaterials(const CustomerLook& look, int tone) {
  Materials m;
  m.skin = CustomerPalette::SkinMaterial(tone);
  m.dress = DressMaterial(look);
  const Color base = CustomerPalette::DressColor(look.dressColor);
  m.trim = Props::Paint(CustomerPalette::Trim(base), 0.35f);
  m.gold = Props::Paint(Rgb(246, 206, 120), 0.85f, 0.9f);
  // VIP shoes reuse the gold material itself, so a change to one shows on both. Otherwise the
  // dress colour is darkened, green the most: (1.0, 0.5, 0.5) becomes (0.8, 0.36, 0.38).
  m.shoes = look.vip ? m.gold : Props::Paint(Color(base.r * 0.8f, base.g * 0.72f, base.b * 0.76f, 1.0f), 0.6f);
  return m;
}

// Pelvis and a flared A-line skirt to just above the knees.
void BuildSkirt(GameObject* hips, const Materials& m, bool vip) {
  // The skirt's joint is at the waist, so gathering it up to sit keeps the waist in place.
  constexpr float kWaist = 0.15f;
  auto* skirt = Joint(hips, "Skirt", {0.0f, kWaist, 0.0f});
  // Lathe profiles run upwards (their outside is to the right): from the hem up to the waist.
  const std::vector<glm::vec2> bell = {{0.2f, -0.352f},  {0.25f, -0.348f}, {0.264f, -0.335f}, {0.262f, -0.31f},
                                       {0.235f, -0.22f}, {0.19f, -0.1f},   {0.14f, 0.02f},    {0.104f, 0.1f},
                                       {0.094f, 0.17f},  {0.0f, 0.17f}};
  // The profile's heights are measured from the hips, so shifting by -kWaist cancels the joint's
  // offset and the hem ends 0.352 below the hips. The z scale flattens the round lathe: 0.264 to
  // each side but about 0.216 front and back.
  Props::Part(skirt, "SkirtMesh", SalonStageMeshes::Lathe(bell, 40), m.dress, {0.0f, -kWaist, 0.0f}, {},
              {1.0f, 1.0f, 0.82f});
  // A soft hem band: lace for everyday dresses, gold for VIP.
  auto* hem = Props::Part(skirt, "Hem", SalonStageMeshes::Torus(0.258f, 0.012f, 48, 8), vip ? m.gold : m.trim,
                          {0.0f, -0.338f - kWaist, 0.0f});
  // Must match the skirt mesh's flattening, or the band would stand off the cloth at the front and
  // back.
  hem->transform().localScale = {1.0f, 1.0f, 0.82f};
}

void BuildTorso(GameObject* spine, GameObject* chest, const Materials& m, bool vip) {
  // A ribbon at the waist (gold belt for VIP).
  auto* belt = Props::Part(spine, "Waistband", SalonStageMeshes::Torus(0.1f, 0.014f, 36, 8), vip ? m.gold : m.trim,
                           {0.0f, 0.075f, 0.0f});
  belt->transform().localScale = {1.0f, 1.0f, 0.78f};
  Props::Part(spine, "Bow", UnitSphere(), vip ? m.gold : m.trim, {0.0f, 0.075f, 0.078f}, {}, {0.05f, 0.03f, 0.02f});

  // Starts and ends at radius 0, which closes the shape. Its bottom is 0.14 above the hips (0.08 +
  // 0.2 - 0.14) while the skirt reaches 0.17, and the waistband at 0.155 covers that overlap.
  const std::vector<glm::vec2> bodice = {{0.0f, -0.14f},   {0.098f, -0.14f}, {0.104f, -0.06f}, {0.124f, 0.03f},
                                         {0.134f, 0.09f},  {0.128f, 0.13f},  {0.1f, 0.16f},    {0.06f, 0.172f},
                                         {0.0f, 0.176f}};
  Props::Part(chest, "Bodice", SalonStageMeshes::Lathe(bodice, 36), m.dress, {}, {}, {1.0f, 1.0f, 0.72f});
  // The skin of the neckline, then a neat collar line.
  Props::Part(chest, "Neckline", UnitSphere(), m.skin, {0.0f, 0.15f, 0.02f}, {}, {0.12f, 0.05f, 0.09f});
  auto* collar = Props::Part(chest, "Collar", SalonStageMeshes::Torus(0.058f, 0.008f, 28, 8), vip ? m.gold : m.trim,
                             {0.0f, 0.158f, 0.012f});
  collar->transform().localScale = {1.0f, 1.0f, 0.8f};
  if (vip) {
    // A string of pearls.
    auto pearl = Props::Paint(Rgb(255, 250, 244), 0.9f);
    auto* necklace = chest->CreateChild("Necklace");
    for (int i = 0; i < 11; ++i) {
      // Eleven pearls from -75 to 75 degrees, with 0 at the front. The middle one (i = 5) sits at
      // y 0.128, and the end ones at about 0.143, so the string dips in the centre.
      const float a = glm::radians(-75.0f + 15.0f * i);
      const glm::vec3 at(0.064f * std::sin(a), 0.148f - 0.02f * std::cos(a), 0.012f + 0.052f * std::cos(a));
      Props::Part(necklace, "Pearl", UnitSphere(), pearl, at, {}, glm::vec3(0.014f));
    }
  }
}

// Each joint sits one bone length below its parent, and the limb mesh takes the same constant, so
// changing a length in CustomerBody moves mesh and joint together. Mirroring is done through the
// sign of x alone.
void BuildArm(GameObject* chest, bool left, const Materials& m) {
  const float side = left ? -1.0f : 1.0f;
  auto* arm = Joint(chest, left ? "ArmL" : "ArmR", {side * 0.142f, 0.1f, 0.0f});
  Props::Part(arm, "UpperArm", Meshes::Limb(Body::kUpperArm, 0.04f, 0.034f), m.skin, {});
  // Puff sleeve.
  Props::Part(arm, "Sleeve", UnitSphere(), m.dress, {side * 0.006f, -0.018f, 0.0f}, {}, {0.112f, 0.11f, 0.1f});
  Props::Part(arm, "SleeveTrim", SalonStageMeshes::Torus(0.04f, 0.007f, 24, 8), m.trim, {side * 0.004f, -0.064f, 0.0f});
  auto* forearm = Joint(arm, left ? "ForearmL" : "ForearmR", {0.0f, -Body::kUpperArm, 0.0f});
  Props::Part(forearm, "Forearm", Meshes::Limb(Body::kForearm, 0.034f, 0.027f), m.skin, {});
  auto* hand = Joint(forearm, left ? "HandL" : "HandR", {0.0f, -Body::kForearm, 0.0f});
  // A soft mitten hand with a thumb, palm towards the body.
  Props::Part(hand, "Palm", UnitSphere(), m.skin, {0.0f, -0.045f, 0.004f}, {}, {0.04f, 0.095f, 0.068f});
  auto* thumb = Props::Part(hand, "Thumb", Meshes::Limb(0.03f, 0.011f, 0.009f), m.skin, {0.0f, -0.018f, 0.026f});
  thumb->transform().SetLocalEulerAngles({-28.0f, 0.0f, 0.0f});
}

void BuildLeg(GameObject* hips, bool left, const Materials& m) {
  const float side = left ? -1.0f : 1.0f;
  auto* leg = Joint(hips, left ? "LegL" : "LegR", {side * 0.078f, -0.02f, 0.0f});
  Props::Part(leg, "Thigh", Meshes::Limb(Body::kThigh, 0.068f, 0.053f), m.skin, {});
  auto* shin = Joint(leg, left ? "ShinL" : "ShinR", {0.0f, -Body::kThigh, 0.0f});
  Props::Part(shin, "Calf", Meshes::Limb(Body::kShin, 0.052f, 0.037f), m.skin, {});
  auto* foot = Joint(shin, left ? "FootL" : "FootR", {0.0f, -Body::kShin, 0.0f});
  // A round-toed shoe with a strap across the instep.
  std::vector<Meshes::Section> shoe;
  // Cross-sections from heel to toe; the three arrays are read by the same index, so they need
  // equal lengths.
  const float zs[5] = {-0.055f, -0.02f, 0.03f, 0.08f, 0.11f};
  const float hw[5] = {0.036f, 0.042f, 0.046f, 0.044f, 0.032f};
  const float up[5] = {0.04f, 0.045f, 0.034f, 0.03f, 0.022f};
  for (int i = 0; i < 5; ++i) {
    Meshes::Section s;
    s.z = zs[i];
    // The centre and the downward extent stay constant to keep the sole flat, at 0.042 + 0.026 =
    // 0.068 below the ankle joint, just clear of the floor. Only the width and the upper height
    // shape the shoe.
    s.centre = {0.0f, -0.042f};
    s.halfWidth = hw[i];
    s.up = up[i];
    s.down = 0.026f;
    s.roundness = 2.6f;
    shoe.push_back(s);
  }
  Props::Part(foot, "Shoe", Meshes::Loft(shoe, 28), m.shoes, {});
  Props::Part(foot, "ShoeBow", UnitSphere(), m.trim, {0.0f, -0.014f, 0.075f}, {-20.0f, 0.0f, 0.0f},
              {0.034f, 0.014f, 0.02f});
}

}  // namespace

// Heights add up through the joints: chest 1.14, neck 1.29, head 1.32, which puts the skull's
// centre at 1.45 and its top at 1.60.
eng::GameObject* BuildCustomer(eng::Scene& scene, const CustomerLook& look) {
  const int tone = CustomerPalette::ClampSkinTone(look.skinTone, "Customer");
  const Materials m = MakeMaterials(look, tone);
  GameObject* root = scene.CreateObject(look.vip ? "VipCustomer" : "Customer");

  auto* hips = Joint(root, "Hips", {0.0f, Body::kHipHeight, 0.0f});
  BuildSkirt(hips, m, look.vip);
  auto* spine = Joint(hips, "Spine", {0.0f, 0.08f, 0.0f});
  auto* chest = Joint(spine, "Chest", {0.0f, 0.2f, 0.0f});
  BuildTorso(spine, chest, m, look.vip);
  auto* neck = Joint(chest, "Neck", {0.0f, 0.15f, 0.0f});
  Props::Part(neck, "NeckMesh", SalonStageMeshes::Capsule(0.036f, 0.1f), m.skin, {0.0f, 0.02f, 0.0f});
  auto* head = Joint(neck, "Head", {0.0f, 0.03f, 0.0f});
  CustomerHead::Build(head, look, m.skin);
  BuildArm(chest, true, m);
  BuildArm(chest, false, m);
  BuildLeg(hips, true, m);
  BuildLeg(hips, false, m);
  // Comes after the limbs because it poses the joints under the root, so the customer is returned
  // already standing.
  ApplyPose(root, Pose::Stand, 0.0f);
  return root;
}

// A null customer is ignored, and a customer with no material named "Skin" is left unchanged. The
// shared material is edited in place, so the renderers need no reassignment.
void SetCustomerSkinTone(eng::GameObject* customer, int skinTone) {
  if (!customer) return;
  const int tone = CustomerPalette::ClampSkinTone(skinTone, "Customer");
  for (auto* r : customer->GetComponentsInChildren<eng::MeshRenderer>(true)) {
    auto mat = r->sharedMaterial();
    if (mat && mat->name == "Skin") {
      CustomerPalette::SetSkinTone(*mat, tone);
      return;  // every skin part shares this one material
    }
  }
}
