#include "content/customers/CustomerHead.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/customers/CustomerBuilder.h"
#include "content/customers/CustomerMeshes.h"
#include "content/customers/CustomerPalette.h"
#include "content/salon/SalonProps.h"
#include "content/salon/SalonStageMeshes.h"
#include "content/salon/SalonTextures.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderLibrary.h"

namespace {

using eng::Color;
using eng::GameObject;
using eng::mathf::Rgb;
using Meshes = CustomerMeshes;
using Props = SalonProps;

constexpr float R = CustomerBody::kHeadRadius;

float Sat(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Smooth(float from, float to, float v) {
  const float t = Sat((v - from) / (to - from));
  return t * t * (3.0f - 2.0f * t);
}

std::shared_ptr<eng::Mesh> UnitSphere() {
  static std::shared_ptr<eng::Mesh> sphere = eng::MeshBuilder::Sphere(0.5f, 24, 16);
  return sphere;
}

std::shared_ptr<eng::Material> Unlit(Color c) {
  auto m = std::make_shared<eng::Material>(std::string(eng::shaders::kUnlitColor));
  m->SetMainColor(c);
  return m;
}

// A small part sitting on the skull in direction `dir`, its local +z along the surface normal.
GameObject* OnSkull(GameObject* parent, const char* name, std::shared_ptr<eng::Mesh> mesh,
                    std::shared_ptr<eng::Material> material, glm::vec3 dir, float radius, glm::vec3 scale,
                    float rollDegrees = 0.0f) {
  auto* obj = Props::Part(parent, name, std::move(mesh), std::move(material), dir * radius, {}, scale);
  obj->transform().localRotation =
      eng::mathf::LookRotation(dir, {0, 1, 0}) * eng::mathf::QuatFromEuler({0.0f, 0.0f, rollDegrees});
  return obj;
}

// ---- hair ---------------------------------------------------------------------------------

// A haircut as a radius round the skull: the hair is a shell a little outside the skull except
// in the face window (in front of the temples, below the fringe) and below the hair's lower
// edge, where it sinks inside the head.
struct HairCut {
  float sideYaw;     // the face window reaches this far round to each side (degrees)
  float fringeLeft;  // hairline pitch of the side-swept fringe over the left eye (degrees)
  float fringeRight;
  float bottomSide;  // lowest pitch the hair reaches beside the face ...
  float bottomBack;  // ... and at the back
  float volume;      // extra fullness of the lower half (bobs), as a fraction of the head radius
};

float HairRadius(const HairCut& c, const glm::vec3& d) {
  const float yaw = glm::degrees(std::atan2(d.x, d.z));
  const float pitch = glm::degrees(std::asin(std::clamp(d.y, -1.0f, 1.0f)));
  const float side = std::abs(yaw);
  // The fringe sweeps from low over the left eye (-x) to high on the right, with soft scallops
  // so it reads as locks of hair.
  const float sweep = Smooth(-50.0f, 50.0f, yaw);
  const float hairline = c.fringeLeft + (c.fringeRight - c.fringeLeft) * sweep - 2.5f * std::abs(std::sin(glm::radians(yaw * 4.0f)));
  const float inFace = Sat((c.sideYaw - side) / 5.0f) * Sat((hairline - pitch) / 4.0f);
  const float bottom = c.bottomSide + (c.bottomBack - c.bottomSide) * Smooth(80.0f, 160.0f, side);
  const float above = Sat((pitch - bottom) / 5.0f);
  const float presence = (1.0f - inFace) * above;
  const float swell = 1.075f + c.volume * Smooth(0.35f, -0.55f, d.y) + 0.02f * Smooth(0.2f, 0.9f, d.y);
  return R * (0.9f + (swell - 0.9f) * presence);
}

HairCut CutFor(HairStyle style) {
  switch (style) {
    case HairStyle::Bob: return {60.0f, 2.0f, 16.0f, -46.0f, -50.0f, 0.16f};
    case HairStyle::Long: return {62.0f, 4.0f, 18.0f, -52.0f, -58.0f, 0.08f};
    case HairStyle::Bun:
    case HairStyle::Ponytail: break;
  }
  return {76.0f, 8.0f, 20.0f, -14.0f, -32.0f, 0.0f};
}

}  // namespace

void CustomerHead::Build(GameObject* head, const CustomerLook& look, const std::shared_ptr<eng::Material>& skin) {
  auto* skull = Props::Part(head, "Skull", eng::MeshBuilder::Sphere(R, 40, 28), skin, {0.0f, CustomerBody::kHeadLift, 0.0f});
  // Ears, just peeking out beside the face.
  for (float side : {-1.0f, 1.0f}) {
    OnSkull(skull, side < 0 ? "EarL" : "EarR", UnitSphere(), skin, Meshes::Direction(side * 88.0f, -6.0f), R * 0.97f,
            {0.034f, 0.05f, 0.03f});
  }
  BuildFace(skull, look);
  BuildHair(skull, look);
  if (look.vip) {
    if (look.vipAccessory == VipAccessory::Tiara) {
      BuildTiara(skull);
    } else {
      BuildSunglasses(skull);
    }
  }
}

void CustomerHead::BuildFace(GameObject* skull, const CustomerLook& look) {
  auto* face = skull->CreateChild("Face");
  auto eyeMat = Props::Paint(CustomerPalette::EyeColor(look.eyeColor), 0.75f);
  auto sparkle = Unlit(Color(1.0f));
  auto lashMat = Props::Paint(Rgb(54, 38, 44), 0.3f);
  for (float side : {-1.0f, 1.0f}) {
    const bool left = side < 0;
    const float yaw = side * 21.0f, pitch = -6.0f;
    OnSkull(face, left ? "EyeL" : "EyeR", UnitSphere(), eyeMat, Meshes::Direction(yaw, pitch), R * 0.985f,
            {0.032f, 0.044f, 0.014f});
    // Two catch-lights, both towards the key light's side, make the eyes sparkle.
    auto* shine = face->CreateChild(left ? "ShineL" : "ShineR");
    shine->transform().localPosition = Meshes::Direction(yaw - 2.5f, pitch + 4.0f) * (R + 0.004f);
    Props::Part(shine, "Big", UnitSphere(), sparkle, {}, {}, glm::vec3(0.012f, 0.014f, 0.004f));
    auto* small = face->CreateChild(left ? "GlintL" : "GlintR");
    small->transform().localPosition = Meshes::Direction(yaw + 3.0f, pitch - 4.5f) * (R + 0.0035f);
    Props::Part(small, "Small", UnitSphere(), sparkle, {}, {}, glm::vec3(0.0055f));
    // A lash line hugging the top of the eye, with a little flick at the outer corner.
    std::vector<glm::vec3> lash = Meshes::SphereArc(R * 1.003f, yaw - side * 6.5f, yaw + side * 6.5f, pitch + 6.6f, 1.9f, 10);
    lash.push_back(Meshes::Direction(yaw + side * 9.5f, pitch + 8.2f) * (R * 1.003f));
    Props::Part(face, left ? "LashL" : "LashR",
                Meshes::TaperedTube(lash, {0.0012f, 0.0018f, 0.0021f, 0.0022f, 0.0022f, 0.0022f, 0.0021f, 0.002f, 0.0018f,
                                           0.0016f, 0.0011f},
                                    8),
                lashMat, {});
  }
  // Rosy cheeks: soft-edged pink discs.
  auto blush = std::make_shared<eng::Material>(std::string(eng::shaders::kUnlitTransparent));
  blush->SetMainColor(Rgb(255, 136, 160, 150));
  blush->SetMainTexture(SalonTextures::SoftGlow());
  for (float side : {-1.0f, 1.0f}) {
    const glm::vec3 dir = Meshes::Direction(side * 37.0f, -22.0f);
    auto* cheek = Props::Part(face, side < 0 ? "BlushL" : "BlushR", eng::MeshBuilder::Quad(0.07f, 0.045f), blush,
                              dir * (R + 0.003f));
    // Quads face -z: turn the front outwards.
    cheek->transform().localRotation = eng::mathf::LookRotation(-dir, {0, 1, 0});
  }
  // A small closed smile.
  auto lips = Props::Paint(Rgb(204, 86, 104), 0.4f);
  Props::Part(face, "Smile", Meshes::TaperedTube(Meshes::SphereArc(R * 1.002f, -12.0f, 12.0f, -27.0f, -4.5f, 12), {0.0022f, 0.0034f, 0.0038f, 0.0038f, 0.0038f, 0.0034f, 0.0022f}, 10),
              lips, {});
}

GameObject* CustomerHead::BuildHair(GameObject* skull, const CustomerLook& look, const char* name) {
  auto* hair = skull->CreateChild(name);
  const Color color = CustomerPalette::HairColor(look.hairColor);
  auto mat = Props::Paint(color, 0.45f);
  mat->name = "Hair";
  const HairCut cut = CutFor(look.hairStyle);
  Props::Part(hair, "Cap", Meshes::Blob([cut](const glm::vec3& d) { return HairRadius(cut, d); }, 96, 72), mat, {});
  auto tie = Props::Paint(CustomerPalette::Trim(CustomerPalette::DressColor(look.dressColor)), 0.35f);
  switch (look.hairStyle) {
    case HairStyle::Bun: {
      const glm::vec3 at = Meshes::Direction(0.0f, 52.0f) * (R * 1.02f) + glm::vec3(0.0f, 0.0f, -0.03f);
      auto* bun = Props::Group(hair, "Bun", at);
      Props::Part(bun, "Knot", UnitSphere(), mat, {0.0f, 0.045f, -0.01f}, {}, glm::vec3(0.13f, 0.12f, 0.13f));
      auto* band = Props::Part(bun, "Scrunchie", SalonStageMeshes::Torus(0.05f, 0.012f, 28, 10), tie, {0.0f, 0.0f, -0.004f});
      band->transform().SetLocalEulerAngles({-30.0f, 0.0f, 0.0f});
      break;
    }
    case HairStyle::Ponytail: {
      const glm::vec3 at = Meshes::Direction(180.0f, 18.0f) * (R * 1.05f);
      auto* tail = Props::Group(hair, "Ponytail", at);
      auto* band = Props::Part(tail, "Scrunchie", SalonStageMeshes::Torus(0.03f, 0.011f, 24, 10), tie, {});
      band->transform().SetLocalEulerAngles({70.0f, 0.0f, 0.0f});
      const std::vector<glm::vec3> path = {{0.0f, 0.0f, 0.0f},      {0.0f, -0.01f, -0.05f}, {0.0f, -0.06f, -0.09f},
                                           {0.0f, -0.14f, -0.105f}, {0.0f, -0.22f, -0.09f}, {0.0f, -0.28f, -0.06f}};
      Props::Part(tail, "Tail", Meshes::TaperedTube(path, {0.028f, 0.04f, 0.045f, 0.04f, 0.028f, 0.012f}, 16), mat, {});
      break;
    }
    case HairStyle::Long: {
      // The long fall of hair behind the shoulders: a soft slab hanging from the back of the head.
      std::vector<Meshes::Section> fall;
      const float hw[5] = {0.12f, 0.155f, 0.16f, 0.15f, 0.12f};
      for (int i = 0; i < 5; ++i) {
        Meshes::Section s;
        s.z = 0.09f * i;
        s.halfWidth = hw[i];
        s.up = 0.05f - 0.006f * i;
        s.down = 0.05f - 0.006f * i;
        s.roundness = 2.6f;
        fall.push_back(s);
      }
      auto* back = Props::Part(hair, "Fall", Meshes::Loft(fall, 28), mat, {0.0f, -0.03f, -0.085f});
      // Loft runs along +z: stand it up so it hangs down the back.
      back->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
      break;
    }
    case HairStyle::Bob:
      break;
  }
  return hair;
}

void CustomerHead::BuildTiara(GameObject* skull) {
  auto* tiara = skull->CreateChild("Tiara");
  auto gold = Props::Paint(Rgb(246, 206, 120), 0.85f, 0.9f);
  const float radius = R * 1.1f;
  Props::Part(tiara, "Band", Meshes::TaperedTube(Meshes::SphereArc(radius, -62.0f, 62.0f, 36.0f, 4.0f, 16), {0.0045f}, 8), gold, {});
  const Color gems[3] = {Rgb(255, 120, 170), Rgb(150, 220, 255), Rgb(255, 120, 170)};
  const float yaws[3] = {-26.0f, 0.0f, 26.0f};
  for (int i = 0; i < 3; ++i) {
    const float tall = i == 1 ? 0.058f : 0.04f;
    const glm::vec3 base = Meshes::Direction(yaws[i], 39.0f + (i == 1 ? 1.5f : 0.0f)) * radius;
    const glm::vec3 tip = base + glm::normalize(base) * tall + glm::vec3(0.0f, tall * 0.4f, 0.0f);
    Props::Part(tiara, "Spire", Meshes::TaperedTube({base, tip}, {0.006f, 0.0015f}, 8), gold, {});
    auto gem = Props::Glow(gems[i], gems[i] * 0.45f);
    gem->SetFloat("_Glossiness", 0.95f);
    Props::Part(tiara, "Gem", UnitSphere(), gem, base + (tip - base) * 0.35f, {}, glm::vec3(i == 1 ? 0.022f : 0.016f));
  }
}

void CustomerHead::BuildSunglasses(GameObject* skull) {
  auto* glasses = skull->CreateChild("HeartSunglasses");
  auto frame = Props::Paint(Rgb(255, 255, 255), 0.7f);
  auto lens = Props::Glass(Rgb(255, 110, 160, 120), 0.95f);
  for (float side : {-1.0f, 1.0f}) {
    const glm::vec3 dir = Meshes::Direction(side * 21.0f, -5.0f);
    auto* holder = Props::Group(glasses, side < 0 ? "LensL" : "LensR", dir * (R + 0.012f));
    holder->transform().localRotation = eng::mathf::LookRotation(-dir, {0, 1, 0});
    std::vector<glm::vec3> heart = SalonStageMeshes::HeartOutline(0.058f, 40);
    for (auto& p : heart) p.y -= 0.028f;
    Props::Part(holder, "Frame", SalonStageMeshes::Tube(heart, 0.0028f, true, 8), frame, {});
    Props::Part(holder, "Lens", eng::MeshBuilder::Sphere(0.5f, 20, 12), lens, {0.0f, -0.002f, 0.0f}, {},
                glm::vec3(0.052f, 0.046f, 0.004f));
  }
  Props::Part(glasses, "Bridge", Meshes::TaperedTube(Meshes::SphereArc(R + 0.013f, -11.0f, 11.0f, -4.0f, 2.0f, 8), {0.0025f}, 8),
              frame, {});
}
