#include "content/sanding/SandingAssets.h"

#include <cmath>
#include <random>
#include <string>

#include "content/hand/NailShapes.h"
#include "content/salon/SalonProps.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshAssembler.h"
#include "engine/render/MeshRenderer.h"
#include "preparation/DirtParticles.h"
#include "preparation/PreparationNames.h"
#include "preparation/SandingHandler.h"

namespace sanding {

namespace {

using eng::mathf::Rgb;

struct Skin {
  eng::Color color;
  float gloss;
  float metallic;
};

// One look per machine, in the enumeration's order: pearl, mint, lavender, gold, midnight, sky
// and coral.
Skin SkinOf(Machine machine) {
  switch (machine) {
    case Machine::MachineA: return {Rgb(250, 244, 246), 0.7f, 0.1f};
    case Machine::MachineB: return {Rgb(120, 214, 186), 0.55f, 0.0f};
    case Machine::MachineC: return {Rgb(176, 150, 236), 0.55f, 0.0f};
    case Machine::MachineD: return {Rgb(255, 208, 96), 0.8f, 0.35f};
    case Machine::MachineE: return {Rgb(46, 44, 64), 0.75f, 0.3f};
    case Machine::MachineF: return {Rgb(110, 176, 246), 0.6f, 0.2f};
    case Machine::MachineG: return {Rgb(250, 120, 110), 0.6f, 0.0f};
  }
  // Reached only by a value outside the listed machines, which then gets the same skin as
  // MachineA.
  return {Rgb(250, 244, 246), 0.7f, 0.1f};
}

// A flake: an irregular, slightly domed chip of polish in the xy plane, its top towards -z.
std::shared_ptr<eng::Mesh> FlakeMesh(std::mt19937& rng, float radius) {
  std::uniform_real_distribution<float> jitter(0.65f, 1.2f);
  constexpr int kCorners = 7;
  constexpr float kThickness = 0.00025f;
  eng::MeshAssembler m;
  const std::uint32_t top = m.Add({0.0f, 0.0f, -kThickness}, {0, 0, -1}, {0.5f, 0.5f});
  const std::uint32_t topRing = static_cast<std::uint32_t>(m.pos.size());
  std::vector<glm::vec2> corners;
  for (int i = 0; i < kCorners; ++i) {
    // The jitter moves a corner by 0.195 to 0.36 of a step, less than one whole step, so the
    // angles keep rising and the outline never crosses itself.
    const float a = 6.2831853f * (static_cast<float>(i) + 0.3f * jitter(rng)) / kCorners;
    corners.push_back(glm::vec2(std::cos(a), std::sin(a)) * radius * jitter(rng));
  }
  for (const glm::vec2& c : corners) m.Add({c.x, c.y, -kThickness * 0.6f}, {0, 0, -1}, {0.5f, 0.5f});
  const std::uint32_t sideTop = static_cast<std::uint32_t>(m.pos.size());
  // The rim is added a second time with outward normals, so the side is lit apart from the top and
  // the edge looks crisp.
  for (const glm::vec2& c : corners) m.Add({c.x, c.y, -kThickness * 0.6f}, glm::normalize(glm::vec3(c, 0.0f)), {0.5f, 0.5f});
  const std::uint32_t sideBottom = static_cast<std::uint32_t>(m.pos.size());
  for (const glm::vec2& c : corners) m.Add({c.x, c.y, 0.0f}, glm::normalize(glm::vec3(c, 0.0f)), {0.5f, 0.5f});
  m.Fan(top, topRing, kCorners);
  m.Band(sideTop, sideBottom, kCorners);
  return m.Finish("Flake");
}

}  // namespace

std::shared_ptr<eng::Material> MachineSkin(Machine machine) {
  const Skin skin = SkinOf(machine);
  return SalonProps::Paint(skin.color, skin.gloss, skin.metallic);
}

void RegisterSandingAssets(eng::Assets& assets) {
  // The cast needs the enumeration to run from 0 to MACHINE_COUNT - 1 without gaps.
  for (int i = 0; i < MACHINE_COUNT; ++i) {
    const auto machine = static_cast<Machine>(i);
    assets.RegisterLoader(std::string(SandingHandler::kMachineMaterialFolder) + ToString(machine),
                          [machine] { return MachineSkin(machine); });
  }
}

const std::vector<DirtyNailRecipe>& DirtyNailRecipes() {
  static const std::vector<DirtyNailRecipe> recipes{
      // Chipped cherry red over its nude base coat.
      {"SandNailCherry", 40, {Rgb(196, 30, 58), Rgb(170, 22, 48), Rgb(236, 200, 186)}, 11},
      // Worn teal with silver glitter.
      {"SandNailTeal", 50, {Rgb(40, 150, 150), Rgb(28, 120, 128), Rgb(206, 214, 226)}, 23},
      // Grown-out plum and pink ombre.
      {"SandNailPlum", 58, {Rgb(120, 50, 130), Rgb(226, 110, 170), Rgb(250, 170, 200)}, 37},
  };
  return recipes;
}

// An arch across the width plus a cubic drop towards the tip. With the default plate the crown is
// at -0.003 by the cuticle and -0.0024 at the tip, while the side edges start at 0.
float NailPlate::TopZ(float x, float y) const {
  const float hw = width * 0.5f;
  const float u = hw > 0.0f ? x / hw : 0.0f;
  const float v = length > 0.0f ? y / length : 0.0f;
  const float arch = curvature * hw;
  return -arch * (1.0f - u * u) + 0.08f * length * curvature * v * v * v;
}

// Compares x as a fraction of the half width, -1 to 1, with the outline's span at that height.
bool NailPlate::Covers(float x, float y) const {
  if (y < 0.0f || y > length) return false;
  const NailOutlineSpan span = NailShapes::Span(shape, y / length);
  const float u = x / (width * 0.5f);
  return u >= span.left && u <= span.right;
}

eng::GameObject* BuildDirtyNail(eng::GameObject* parent, const DirtyNailRecipe& recipe, const NailPlate& plate,
                                float jumpScale) {
  eng::GameObject* root = parent->CreateChild(recipe.name);
  root->tag = sanding_tags::kOldNail;
  auto* over = root->AddComponent<eng::BoxCollider>();
  over->isTrigger = true;
  over->size = {plate.width, plate.length, 0.004f};
  over->center = {0.0f, plate.length * 0.5f, -0.001f};

  std::vector<std::shared_ptr<eng::Material>> looks;
  for (const eng::Color& c : recipe.colors) looks.push_back(SalonProps::Paint(c, 0.55f));
  std::mt19937 rng(recipe.seed);
  std::uniform_real_distribution<float> across(-0.5f * plate.width, 0.5f * plate.width);
  std::uniform_real_distribution<float> along(0.0f, plate.length);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  // Flakes big enough that the wanted count covers the plate with some overlap.
  const float area = plate.width * plate.length * 0.8f;
  const float radius = std::sqrt(area / (3.14159f * static_cast<float>(recipe.bits))) * 1.5f;
  int made = 0;
  for (int tries = 0; made < recipe.bits && tries < recipe.bits * 50; ++tries) {
    const float x = across(rng);
    const float y = along(rng);
    if (!plate.Covers(x, y)) continue;
    eng::GameObject* bit = root->CreateChild(sanding_step::Flake(made));
    bit->tag = sanding_tags::kFlake;
    const float lift = 0.00015f + 0.0001f * static_cast<float>(made % 3);
    bit->transform().localPosition = {x, y, plate.TopZ(x, y) - lift};
    // Lie along the arch: the slope across the nail tilts the flake about the length axis.
    const float hw = plate.width * 0.5f;
    const float slope = 2.0f * plate.curvature * hw * x / (hw * hw);
    bit->transform().SetLocalEulerAngles({0.0f, glm::degrees(std::atan(slope)), unit(rng) * 360.0f});
    const float r = radius * (0.8f + 0.4f * unit(rng));
    bit->AddComponent<eng::MeshRenderer>(FlakeMesh(rng, r), looks[static_cast<std::size_t>(made) % looks.size()]);
    auto* box = bit->AddComponent<eng::BoxCollider>();
    box->size = {r * 1.6f, r * 1.6f, 0.0006f};
    auto* body = bit->AddComponent<eng::Rigidbody>();
    body->SetKinematic(true);
    body->SetMass(0.001f);
    bit->AddComponent<DirtParticles>()->velocityScale = jumpScale;
    ++made;
  }
  return root;
}

}  // namespace sanding
